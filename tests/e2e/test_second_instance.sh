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
(cd "$second" && exec env "${RX_ENV[@]}" timeout -s KILL "$TIMEOUT" "$RX_BIN" --debug) >"$E2E_DIR/second.out" 2>"$E2E_DIR/second.err" || rc=$?
[ "$rc" -eq 0 ] || fail "the second start ended with $rc"
[ ! -s "$E2E_DIR/second.out" ] && [ ! -s "$E2E_DIR/second.err" ] || fail "the second start wrote output"
[ ! -e "$second/RX_LOG.TXT" ] || fail "the second start wrote a log"
[ "$(rx_windows | wc -l)" -eq 1 ] || fail "a second window showed"
kill -0 "$first_pid" 2>/dev/null || fail "the first receiver ended"
log "second start ended silently"

# The display holds one receiver whatever its window is called: with the
# first window renamed, a start in a directory of its own still ends at once.
xdotool set_window --name "$RX_TITLE x" "$RX_WIN"
other=$WORK/other
mkdir "$other"
ln -s "$FONE" "$other/fone"
rc=0
(cd "$other" && exec env "${RX_ENV[@]}" timeout -s KILL "$TIMEOUT" "$RX_BIN") >"$E2E_DIR/other.out" 2>"$E2E_DIR/other.err" || rc=$?
[ "$rc" -eq 0 ] || fail "a start in another directory ended with $rc"
[ ! -s "$E2E_DIR/other.out" ] && [ ! -s "$E2E_DIR/other.err" ] || fail "a start in another directory wrote output"
[ "$(rx_windows | wc -l)" -eq 1 ] || fail "a second window showed"
log "with another title and another directory a second start still ends"
for p in "${PIDS[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
wait_until "no receiver window" '[ -z "$(rx_windows)" ]'

# Three started at one instant in one directory: one window, two end with 0.
third=$WORK/third
mkdir "$third"
ln -s "$FONE" "$third/fone"
starts=()
for i in 1 2 3; do
    (cd "$third" && exec env "${RX_ENV[@]}" "$RX_BIN") >/dev/null 2>&1 &
    starts+=($!)
    PIDS+=($!)
done
ended=0
end=$((SECONDS + TIMEOUT))
while [ $ended -lt 2 ]; do
    [ $SECONDS -lt $end ] || fail "the extra starts did not end"
    ended=0
    for p in "${starts[@]}"; do kill -0 "$p" 2>/dev/null || ended=$((ended + 1)); done
    sleep 0.1
done
wait_until "the one window" '[ "$(rx_windows | wc -l)" -eq 1 ]'
for p in "${starts[@]}"; do
    if ! kill -0 "$p" 2>/dev/null; then
        rc=0
        wait "$p" || rc=$?
        [ "$rc" -eq 0 ] || fail "an extra start ended with $rc"
    fi
done
log "three at one instant: one window"
