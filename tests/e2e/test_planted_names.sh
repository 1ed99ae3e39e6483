# Links, symbolic or hard, and other files planted at the names of the lock,
# of the debug log and of the slot files are not followed: the receiver says
# what it found on stderr, once for each name, and runs on without what it
# refused.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

echo keep >"$WORK/target"
ln -s "$WORK/nowhere" "$WORK/RX1.LCK"
ln -s "$WORK/target" "$WORK/RX_LOG.TXT"
start_rx --debug
wait_window
lock_line="RX1.LCK is a symbolic link: the receiver runs without its lock"
log_line="RX_LOG.TXT is a symbolic link: the debug log is not written"
wait_until "word of the log on stderr" 'grep -qxF "$log_line" "$RX_ERR"'
click --unlogged MID  # a tuning writes to the log again; the close comes after it
close_window "$RX_WIN"
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
[ "$(grep -cxF "$lock_line" "$RX_ERR")" -eq 1 ] || fail "the lock's link is not told once"
[ "$(grep -cxF "$log_line" "$RX_ERR")" -eq 1 ] || fail "the log's link is not told once"
[ ! -e "$WORK/nowhere" ] || fail "the lock was made through the link"
[ "$(cat "$WORK/target")" = keep ] || fail "the log was written through the link"
[ -L "$WORK/RX1.LCK" ] && [ -L "$WORK/RX_LOG.TXT" ] || fail "a planted link was removed"
log "links at the lock's and the log's names are refused and told"

# Hard links at the same names reach a file outside: refused and told alike,
# the file neither written nor locked.
rm "$WORK/RX1.LCK" "$WORK/RX_LOG.TXT" "$RX_ERR"
ln "$WORK/target" "$WORK/RX1.LCK"
ln "$WORK/target" "$WORK/RX_LOG.TXT"
lock_line="RX1.LCK is a hard link (a file of several names): the receiver runs without its lock"
log_line="RX_LOG.TXT is a hard link (a file of several names): the debug log is not written"
start_rx --debug
wait_window
wait_until "word of the log on stderr" 'grep -qxF "$log_line" "$RX_ERR"'
flock -n "$WORK/target" true || fail "the lock was taken through the hard link"
click --unlogged MID
close_window "$RX_WIN"
wait_exit
[ "$RX_RC" -eq 0 ] || fail "hard links: exit code $RX_RC"
[ "$(grep -cxF "$lock_line" "$RX_ERR")" -eq 1 ] || fail "the lock's hard link is not told once"
[ "$(grep -cxF "$log_line" "$RX_ERR")" -eq 1 ] || fail "the log's hard link is not told once"
[ "$(cat "$WORK/target")" = keep ] || fail "the log was written through the hard link"
[ "$(stat -c %h "$WORK/target")" -eq 3 ] || fail "a planted hard link was removed"
log "hard links at the lock's and the log's names are refused and told"

# At the slot names: each refused name is told once, however often a signal
# would be written to it.
rm "$WORK/RX1.LCK" "$WORK/RX_LOG.TXT" "$RX_ERR"
# What slot n holds, as the receiver tells it.
planted_as() {
    case $1 in
    0 | 1) echo "a directory" ;;
    2 | 3) echo "a symbolic link" ;;
    4 | 5) echo "a hard link (a file of several names)" ;;
    *) echo "a FIFO" ;;
    esac
}
for n in 0 1 2 3 4 5 6 7 8 9; do
    case $n in
    0 | 1) mkdir "$WORK/RX01$n.WAV" ;;
    2 | 3) ln -s "$WORK/target" "$WORK/RX01$n.WAV" ;;
    4 | 5) ln "$WORK/target" "$WORK/RX01$n.WAV" ;;
    *) mkfifo "$WORK/RX01$n.WAV" ;;
    esac
done
# The slots of the refused signal files, from their records (the carrier's
# record does not name its slot).
refused() {
    [ -f "$WORK/RX_LOG.TXT" ] || return 0
    awk '/Info: wave file cannot be created/ {want = 1; next} want && /additional param:/ {print $3; want = 0}' \
        "$WORK/RX_LOG.TXT" | sort -u
}
slot_line() { echo "RX01$1.WAV is $(planted_as "$1"): the signals written to it are not played"; }
start_rx --debug
wait_window
expect_bands click MID -- 5000
wait_until "a refused slot file" '[ -n "$(refused)" ]'
expect_bands click MID -- 5000  # the same slots again
wait_until "more refused slot files" '[ "$(grep -c "wave file cannot be created" "$WORK/RX_LOG.TXT")" -gt "$(refused | wc -l)" ]'
for k in $(refused); do
    wait_until "word of RX01$k.WAV on stderr" 'grep -qxF "$(slot_line '"$k"')" "$RX_ERR"'
done
click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "slot names: exit code $RX_RC"
for k in $(refused); do
    [ "$(grep -cxF "$(slot_line "$k")" "$RX_ERR")" -eq 1 ] || fail "RX01$k.WAV is not told once"
done
[ -z "$(grep "signals written to it" "$RX_ERR" | sort | uniq -d)" ] || fail "a slot name is told more than once"
[ "$(cat "$WORK/target")" = keep ] || fail "a signal was written through a planted name"
for n in 0 1 2 3 4 5 6 7 8 9; do
    [ -e "$WORK/RX01$n.WAV" ] || [ -L "$WORK/RX01$n.WAV" ] || fail "RX01$n.WAV was removed"
done
log "refused slot names are told once each: $(refused | tr '\n' ' ')"
