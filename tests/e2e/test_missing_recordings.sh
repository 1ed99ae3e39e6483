# Started where fone/ is missing, the receiver runs without its band noise
# and says so once on stderr; the debug log has a record of it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

rm "$WORK/fone"
line="fone/noise.wav cannot be opened: the band noise is not played"
start_rx --debug
wait_window
wait_until "word of the noise on stderr" 'grep -qxF "$line" "$RX_ERR"'
wait_until "the noise's record" 'log_has "fone/noise.wav cannot be opened"'
expect_bands click MID -- 5000
expect_bands click QRN -- 5000
expect_bands click QRN -- 5000  # the noise is tried again
click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
[ "$(grep -cxF "$line" "$RX_ERR")" -eq 1 ] || fail "the missing noise is not told once"
[ "$(grep -c "fone/noise.wav cannot be opened" "$WORK/RX_LOG.TXT")" -ge 2 ] || fail "the second try left no record"
log "a missing noise recording is told once"
