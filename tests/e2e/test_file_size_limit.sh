# Under a file-size limit a write past it fails as on a full disk: the
# receiver runs on (the signal whose file does not fit is not played) and
# OFF ends it with 0 and deletes its temporary files.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

limit=1  # KiB: the debug log and every slot file soon reach it
RX_PREFIX=(bash -c 'ulimit -f "$0" && exec "$@"' "$limit")
start_rx --debug
wait_window
wait_until "the statistics record" 'log_has "Resource statistics"'
# Each tuning writes band records and signal files; past the limit the
# records are cut short, so the tunings cannot be counted by them: OFF comes
# after them. A receiver ended meanwhile has no window to click.
for i in 1 2 3 4 5 6; do click --unlogged "1k >" 2>/dev/null || break; done
log_size() { stat -c %s "$WORK/RX_LOG.TXT"; }
wait_until "the debug log at the limit" '[ "$(log_size)" -ge $((limit * 1024)) ] || ! kill -0 "$RX_PID" 2>/dev/null'
kill -0 "$RX_PID" 2>/dev/null || { wait_exit; fail "the receiver ended with $RX_RC at the file-size limit"; }
click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
expect_no_slot_files
log "at the file-size limit the receiver runs on and leaves no temporary file"
