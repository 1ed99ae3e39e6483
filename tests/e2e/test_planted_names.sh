# Links planted at the names of the lock and of the debug log are not
# followed: the receiver says so on stderr, one line for each, and runs on
# without its lock and without the log.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

echo keep >"$WORK/target"
ln -s "$WORK/nowhere" "$WORK/RX1.LCK"
ln -s "$WORK/target" "$WORK/RX_LOG.TXT"
start_rx --debug
wait_window
lock_line="RX1.LCK is not a regular file: the receiver runs without its lock"
log_line="RX_LOG.TXT is not a regular file: the debug log is not written"
wait_until "word of the log on stderr" 'grep -qxF "$log_line" "$WORK/stderr"'
click MID  # a tuning writes to the log again
close_window "$RX_WIN"
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
[ "$(grep -cxF "$lock_line" "$WORK/stderr")" -eq 1 ] || fail "the lock's link is not told once"
[ "$(grep -cxF "$log_line" "$WORK/stderr")" -eq 1 ] || fail "the log's link is not told once"
[ ! -e "$WORK/nowhere" ] || fail "the lock was made through the link"
[ "$(cat "$WORK/target")" = keep ] || fail "the log was written through the link"
[ -L "$WORK/RX1.LCK" ] && [ -L "$WORK/RX_LOG.TXT" ] || fail "a planted link was removed"
log "links at the lock's and the log's names are refused and told"
