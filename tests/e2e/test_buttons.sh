# Buttons: the tuning steps and their wraps, LOW/MID/HIGH, the memories,
# the switches (each retunes at the same frequency; SCAN does not), SCAN
# stepping one kHz per message, and INFO.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_rx --debug
wait_window

expect_bands click LOW -- 1000
expect_bands click "1k >" -- 1001
expect_bands click "10k >" -- 1011
expect_bands click "100k>" -- 1111
expect_bands click "1M >" -- 2111
expect_bands click "< 1M" -- 1111
expect_bands click "<100k" -- 1011
expect_bands click "< 10k" -- 1001
expect_bands click "< 1k" -- 1000
expect_bands click "< 1k" --                 # 10000 kHz
expect_bands click "1M >" -- 1000            # 10000 + 1000 wraps to 1000
expect_bands click "< 1M" --                 # 1000 - 1000 wraps to 10000
expect_bands click MID -- 5000
expect_bands click HIGH --
expect_bands click "1k >" -- 1000

# Memories: an empty one stores without retuning, a full one recalls.
expect_bands click MID -- 5000
expect_bands click M1 --
expect_bands click "1k >" -- 5001
expect_bands click M12 --
expect_bands click "1M >" -- 6001
expect_bands click M1 -- 5000
expect_bands click M12 -- 5001
expect_bands click M1 -- 5000                # never overwritten

# Every switch but SCAN and INFO retunes where it is.
for b in ATT FLT HIST CLIP BGND QRN SMPL ATT FLT HIST CLIP BGND QRN SMPL; do
    expect_bands click "$b" -- 5000
done

# SCAN: one kHz up after each message, nothing while no message comes.
# The click itself is a message (and the pointer's arrival and the moves
# around the click may be more), so it scans at least one step.
before=$(band_count)
click SCAN
wait_until "the first scan step" '[ "$(band_count)" -gt '"$before"' ]'
settle
f=$(band_freqs | tail -n 1)
[ "$f" -gt 5000 ] && [ "$f" -le 5003 ] || fail "scan started at $f"
expect_bands xdotool mousemove --window "$RX_WIN" 300 60 -- $((f + 1))
settle
expect_bands xdotool mousemove --window "$RX_WIN" 310 64 -- $((f + 2))
settle
[ "$(band_freqs | tail -n 1)" = $((f + 2)) ] || fail "scanning went on without messages"
log "SCAN steps once per message"

# An empty memory stops the scan without retuning (the pointer's way to it
# may still step), and recalls later.
click M2
settle
g=$(band_freqs | tail -n 1)
expect_bands xdotool mousemove --window "$RX_WIN" 300 60 --
expect_bands click "1k >" -- $((g + 1))
expect_bands click M2 -- "$g"
log "SCAN stopped by an empty memory"

# INFO opens the information box and does not retune; Return closes it.
before=$(band_count)
click INFO
wait_until "the information box" 'xdotool search --onlyvisible --name "ZLVR Info" >/dev/null'
box=$(xdotool search --onlyvisible --name "ZLVR Info" | sed -n 1p)
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until "the information box to close" '! xdotool search --onlyvisible --name "ZLVR Info" >/dev/null'
[ "$(band_count)" -eq "$before" ] || fail "INFO retuned"
log "INFO"
expect_bands click "1k >" -- $((g + 1))
