# OFF, and closing the window, end the receiver with 0 and delete the ten
# temporary file names RX010.WAV .. RX019.WAV, and nothing else.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

make_files() {
    local n
    for n in $(seq 10 19); do echo x >"$WORK/RX0$n.WAV"; done
    echo x >"$WORK/RX020.WAV"
    echo x >"$WORK/RX009.WAV"
}

check_files() {
    expect_no_slot_files "$1"
    [ -e "$WORK/RX020.WAV" ] && [ -e "$WORK/RX009.WAV" ] || fail "$1: deleted a file not its own"
}

for how in OFF close; do
    make_files
    rm -f "$WORK/RX_LOG.TXT"
    start_rx --debug
    wait_window
    expect_bands click MID -- 5000  # a tuning renders its signals first
    if [ $how = OFF ]; then click OFF; else close_window "$RX_WIN"; fi
    wait_exit
    [ "$RX_RC" -eq 0 ] || fail "$how: exit code $RX_RC"
    check_files $how
    [ -z "$(rx_windows)" ] || fail "$how: a window is left"
    log "$how ends with 0 and deletes the temporary files"
done

# A directory planted at a temporary file's name is not a file of its own: it stays.
mkdir "$WORK/RX013.WAV"
start_rx
wait_window
click OFF
wait_exit
[ -d "$WORK/RX013.WAV" ] || fail "OFF removed a directory at RX013.WAV"
log "a directory at a temporary file's name stays"
