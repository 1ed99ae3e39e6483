# The noise through SDL's disk audio driver: not silent, and still going
# after the length of one noise loop (the end of each play restarts it);
# QRN switches it off and on again.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

length=$(python3 -c 'import sys, wave
w = wave.open(sys.argv[1])
print(int(w.getnframes() / w.getframerate() + 0.999))' "$FONE/noise.wav")
log "one noise loop: ${length} s"
TIMEOUT=$((length + TIMEOUT))

out=$E2E_DIR/out.raw
RX_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out")
start_rx --debug
wait_window
size() { stat -c %s "$out" 2>/dev/null || echo 0; }

# level <from-second> <to-second> <rate>: the lowest RMS over the seconds of
# the output in that span (16-bit samples; silence is all zero).
level() {
    python3 - "$out" "$1" "$2" "$3" <<'PY'
import array, math, sys
path, first, last, rate = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
data = open(path, "rb").read()
step = rate - rate % 2
lowest = None
t = first
while t + 1 <= last:
    a = int(t * rate) & ~1
    chunk = array.array("h", data[a:a + step])
    if len(chunk) * 2 < step:
        break
    rms = math.sqrt(sum(s * s for s in chunk) / len(chunk))
    lowest = rms if lowest is None else min(lowest, rms)
    t += 1
print(int(lowest) if lowest is not None else -1)
PY
}

# The output's bytes per second: the disk driver writes the format the
# mixer asks for, 44100 Hz mono 16-bit.
rate=88200

wait_until "one noise loop and more" '[ "$(size)" -ge '$(((length + 4) * rate))' ]'
total=$(python3 -c "print($(size) / $rate)")
low=$(level 1 "$total" "$rate")
[ "$low" -gt 100 ] || fail "a silent second in the noise (lowest RMS $low over ${total} s)"
log "noise over ${total} s, lowest RMS $low"

# The RMS of the last second of the output written.
last_second() {
    local now
    now=$(python3 -c "print($(size) / $rate)")
    level "$(python3 -c "print(max(0, $now - 1))")" "$now" "$rate"
}

# At 10000 kHz no station plays: QRN off leaves silence, on brings it back.
expect_bands click HIGH --
expect_bands click QRN --
wait_until "a silent second with QRN off" 'quiet=$(last_second) && [ "$quiet" -ge 0 ] && [ "$quiet" -lt 20 ]'
expect_bands click QRN --
wait_until "a second of noise with QRN on again" 'back=$(last_second) && [ "$back" -gt 100 ]'
log "QRN off: RMS $quiet, on again: RMS $back"

click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
