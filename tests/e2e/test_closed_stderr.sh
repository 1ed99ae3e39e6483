# With stderr a pipe whose reader has gone, what the receiver says cannot
# be written: it runs on, and OFF ends it with 0 and deletes its temporary
# files.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# fd 5: the write end of a pipe without a reader.
mkfifo "$E2E_DIR/pipe"
exec 4<>"$E2E_DIR/pipe" 5>"$E2E_DIR/pipe"
exec 4<&-
rm "$E2E_DIR/pipe"
RX_PREFIX=(sh -c 'exec "$@" 2>&5' sh)

# The lock's line comes before the window shows.
ln -s "$WORK/nowhere" "$WORK/RX1.LCK"
start_rx --debug
wait_window
wait_until "the statistics record" 'log_has "Resource statistics"'
expect_bands click MID -- 5000  # a tuning renders its signals
click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
expect_no_slot_files
log "a line that cannot be written to stderr leaves the receiver running"
