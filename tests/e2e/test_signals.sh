# SIGTERM, SIGINT and SIGHUP, and the loss of the X server, end the receiver
# and delete the ten temporary file names as OFF does; the loss of the X
# server is told on stderr and ends with exit code 1.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

make_files() {
    local n
    for n in $(seq 10 19); do echo x >"$WORK/RX0$n.WAV"; done
}

check_files() {
    expect_no_slot_files "$1"
}

for sig in TERM INT HUP; do
    make_files
    start_rx --debug
    wait_window
    expect_bands click MID -- 5000
    kill -$sig "$RX_PID"
    wait_exit
    [ "$RX_RC" -eq 0 ] || fail "SIG$sig: exit code $RX_RC"
    check_files "SIG$sig"
    log "SIG$sig ends the receiver and deletes the temporary files"
done

# A display of its own, which goes away under the receiver.
start_xvfb 150 || fail "no display of its own starts"
XPID=$XVFB_PID
PIDS+=("$XPID")
n=${XVFB_DISPLAY#:}
make_files
RX_ENV+=(DISPLAY=":$n")
start_rx
wait_until "the receiver's window on :$n" "DISPLAY=:$n xdotool search --onlyvisible --class '^RX1$' >/dev/null 2>&1"
kill -KILL "$XPID"
wait_exit
rm -f "/tmp/.X11-unix/X$n"  # left by the killed server, which is gone with its connections
check_files "the lost display"
[ "$RX_RC" -eq 1 ] || fail "the lost display: exit code $RX_RC, not 1"
grep -q "^Lost the connection to the X display \":$n\"$" "$RX_ERR" || fail "the lost display: no word of it on stderr"
log "the loss of the X server says so, deletes the temporary files and ends with 1"
