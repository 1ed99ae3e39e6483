# In a working directory that cannot be written the receiver runs on and
# says once on stderr that no signal will play. Two ways to such a
# directory, each checked where it can be made:
# - a read-only mount, which holds for root too (root only: the mount is
#   made in a mount namespace of the receiver's own);
# - a directory of the user's own without write permission; run as root,
#   the receiver runs as an unprivileged user in a directory of that user's.
# A way that cannot be made here says SKIP; with neither, the test is skipped.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

line="The working directory cannot be written: no signal will play"
ran=0

# check_way <way>: the receiver started as prepared tunes, closes with 0,
# says it once and makes no file in $WORK.
check_way() {
    start_rx
    wait_window
    click --unlogged MID  # a tuning renders signals: none can be made; the close comes after it
    close_window "$RX_WIN"
    wait_exit
    [ "$RX_RC" -eq 0 ] || fail "$1: exit code $RX_RC"
    [ "$(grep -cxF "$line" "$RX_ERR")" -eq 1 ] || fail "$1: the unwritable directory is not told once"
    [ -z "$(find "$WORK" -name 'RX*' -print -quit)" ] || fail "$1: a file was made in the directory"
    log "$1: the unwritable working directory is told once"
    ran=$((ran + 1))
}

# Root makes files whatever a directory's mode: a read-only bind mount of it.
way="as root, in a read-only mount"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: $way: the tests do not run as root"
else
    read_only='mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" && cd "$0"'
    if unshare -m sh -c "$read_only" "$WORK" 2>/dev/null; then
        RX_PREFIX=(unshare -m sh -c "$read_only"' && exec "$@"' "$WORK")
        check_way "$way"
    else
        echo "SKIP: $way: no read-only mount can be made here"
    fi
fi

# A directory of one's own whose write permission is taken away.
WORK=$E2E_DIR/own
mkdir "$WORK"
RX_PREFIX=()
if [ "$(id -u)" -ne 0 ]; then
    ln -s "$FONE" "$WORK/fone"
    chmod a-w "$WORK"
    check_way "as $(id -un 2>/dev/null || id -u), in a directory of its own without write permission"
else
    user=nobody
    uid=$(id -u "$user" 2>/dev/null) && gid=$(id -g "$user")
    take_user=(setpriv --reuid="${uid:-}" --regid="${gid:-}" --clear-groups)
    if [ -z "${uid:-}" ] || ! "${take_user[@]}" true 2>/dev/null; then
        echo "SKIP: as $user, in a directory of its own: that user cannot be taken here"
    else
        # The user may not reach the program and its recordings where they
        # are, nor the test's directory (root's, of mode 700): copies of them
        # go into the directory, which the receiver enters before it becomes
        # the user, and it runs them from there.
        cp "$RX_BIN" "$WORK/zelvarin"
        cp -R "$FONE" "$WORK/fone"
        chown "$uid:$gid" "$WORK"
        chmod a-w "$WORK"
        RX_BIN=./zelvarin
        RX_PREFIX=("${take_user[@]}")
        check_way "as $user, in a directory of its own without write permission"
    fi
fi
[ "$ran" -gt 0 ] || exit 77
