# A second start while the receiver runs ends at once, silently, with 0:
# no second window, no output, no log even with --debug.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_rx --debug
wait_window
first_pid=$RX_PID

second=$WORK/second
mkdir "$second"
ln -s "$FONE" "$second/fone"
rc=0
(cd "$second" && exec env "${RX_ENV[@]}" timeout -s KILL "$TIMEOUT" "$RX_BIN" --debug) >"$second/stdout" 2>"$second/stderr" || rc=$?
[ "$rc" -eq 0 ] || fail "the second start ended with $rc"
[ ! -s "$second/stdout" ] && [ ! -s "$second/stderr" ] || fail "the second start wrote output"
[ ! -e "$second/RX_LOG.TXT" ] || fail "the second start wrote a log"
[ "$(rx_windows | wc -l)" -eq 1 ] || fail "a second window showed"
kill -0 "$first_pid" 2>/dev/null || fail "the first receiver ended"
log "second start ended silently"

# A window of the same class with another title is no reason to end: the
# title must match exactly. Renaming the first window lets a second one run.
xdotool set_window --name "$RX_TITLE x" "$RX_WIN"
start_rx
wait_until "a second window" '[ "$(rx_windows | wc -l)" -eq 2 ]'
log "with another title a second receiver starts"
