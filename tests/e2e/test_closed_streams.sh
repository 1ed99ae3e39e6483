# Started with a standard stream closed, where it has something to say (a
# directory at its lock's name, no fone/): the receiver's window comes up,
# its switches and keys work, and OFF ends it with 0. No file it opens takes
# the closed stream's place and receives its words.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

rm "$WORK/fone"
mkdir "$WORK/RX1.LCK"
said=("RX1.LCK is a directory: the receiver runs without its lock"
      "fone/noise.wav cannot be opened: the band noise is not played")
for fd in 0 1 2; do
    rm -f "$WORK/RX_LOG.TXT"
    RX_PREFIX=(sh -c 'exec "$@" '"$fd"'<&-' sh)
    start_rx --debug
    wait_window
    expect_bands click MID -- 5000
    expect_bands click ATT -- 5000
    focus_rx
    expect_bands key Right -- 5001
    click OFF
    wait_exit
    [ "$RX_RC" -eq 0 ] || fail "with descriptor $fd closed: exit code $RX_RC"
    if [ "$fd" -ne 2 ]; then
        for line in "${said[@]}"; do
            grep -qxF "$line" "$RX_ERR" || fail "with descriptor $fd closed: '$line' is not said"
        done
    fi
    expect_no_slot_files "with descriptor $fd closed"
    log "with descriptor $fd closed it runs, tunes and ends with 0"
done
