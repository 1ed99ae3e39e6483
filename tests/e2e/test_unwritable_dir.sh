# In a working directory that cannot be written the receiver runs on and
# says once on stderr that no signal will play.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

line="The working directory cannot be written: no signal will play"
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$WORK"
    trap 'chmod u+w "$WORK"; cleanup' EXIT
else
    # Root makes files whatever a directory's mode: the receiver runs in a
    # read-only bind mount of it, in a mount namespace of its own.
    read_only='mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" && cd "$0"'
    unshare -m sh -c "$read_only" "$WORK" 2>/dev/null || { echo "SKIP: no read-only mount can be made here"; exit 77; }
    RX_PREFIX=(unshare -m sh -c "$read_only"' && exec "$@"' "$WORK")
fi
start_rx
wait_window
click --unlogged MID  # a tuning renders signals: none can be made; the close comes after it
close_window "$RX_WIN"
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
[ "$(grep -cxF "$line" "$WORK/stderr")" -eq 1 ] || fail "the unwritable directory is not told once"
[ -z "$(find "$WORK" -name 'RX*' -print -quit)" ] || fail "a file was made in the directory"
log "an unwritable working directory is told once"
