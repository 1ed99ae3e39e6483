# Bad input: an unknown option (a usage line, non-zero), no X display (said
# on stderr, non-zero), no fone directory (runs without noise).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

for args in "--bogus" "--debug extra" "-d"; do
    rc=0
    (cd "$WORK" && exec env SDL_AUDIODRIVER=dummy timeout -s KILL "$TIMEOUT" "$RX_BIN" $args) \
        >"$RX_OUT" 2>"$RX_ERR" || rc=$?
    [ "$rc" -ne 0 ] && [ "$rc" -ne 137 ] || fail "'$args': exit code $rc"
    grep -q "^usage: .*--debug" "$RX_ERR" || fail "'$args': no usage line"
    [ ! -e "$WORK/RX_LOG.TXT" ] || fail "'$args': the receiver ran"
done
[ -z "$(rx_windows)" ] || fail "a window showed for a bad option"
log "unknown options: usage, non-zero"

rc=0
(cd "$WORK" && exec env -u DISPLAY SDL_AUDIODRIVER=dummy timeout -s KILL "$TIMEOUT" "$RX_BIN") \
    >"$RX_OUT" 2>"$RX_ERR" || rc=$?
[ "$rc" -ne 0 ] && [ "$rc" -ne 137 ] || fail "no display: exit code $rc"
grep -qi "display" "$RX_ERR" || fail "no display: not said on stderr"
log "no display: said on stderr, non-zero"

# No recordings: the receiver tunes and ends as usual.
rm "$WORK/fone"
start_rx --debug
wait_window
expect_bands click MID -- 5000
expect_bands click QRN -- 5000
expect_bands click QRN -- 5000
click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "without fone: exit code $RX_RC"
[ "$(cat "$RX_ERR")" = "fone/noise.wav cannot be opened: the band noise is not played" ] \
    || fail "without fone: stderr does not say it once, and only it"
log_has "fone/noise.wav cannot be opened" || fail "without fone: the log does not say so"
log "without fone/ it runs, says so once on stderr and in the log, and ends with 0"

# A noise "recording" that is a FIFO, or that holds no frames: the start-up
# does not hang and the noise stays off (the log says so).
for kind in fifo empty; do
    rm -rf "$WORK/fone" "$WORK/RX_LOG.TXT"
    mkdir "$WORK/fone"
    if [ $kind = fifo ]; then
        mkfifo "$WORK/fone/noise.wav"
    else
        printf 'RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\0\0\0' \
            >"$WORK/fone/noise.wav"
    fi
    start_rx --debug
    wait_window
    expect_bands click MID -- 5000
    log_has "fone/noise.wav cannot be opened" || fail "$kind noise: the log does not say so"
    click OFF
    wait_exit
    [ "$RX_RC" -eq 0 ] || fail "$kind noise: exit code $RX_RC"
    log "a $kind noise file leaves the noise off"
done
