# Buttons: the tuning steps and their wraps, LOW/MID/HIGH, the memories,
# the switches (each retunes at the same frequency; SCAN does not), SCAN
# stepping on its own, and INFO.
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

# SCAN: one kHz up every 200 ms with the pointer still, until SCAN again.
before=$(band_count)
click SCAN
wait_until "ten scan steps" '[ "$(band_count)" -ge '$((before + 10))' ]'
steps=$(band_freqs | tail -n +$((before + 1)) | head -n 10 | tr '\n' ' ')
[ "$steps" = "5001 5002 5003 5004 5005 5006 5007 5008 5009 5010 " ] || fail "scan steps: $steps"
f=$(stop_scan click SCAN)
expect_bands click "1k >" -- $((f + 11))
log "SCAN steps on its own and stops on SCAN"

# An empty memory stops the scan without retuning, and recalls later.
before=$(band_count)
click SCAN
wait_until "the scan to run" '[ "$(band_count)" -ge '$((before + 3))' ]'
g=$(stop_scan click M2)
expect_bands xdotool mousemove --window "$RX_WIN" 300 60 --
expect_bands click "1k >" -- $((g + 11))
expect_bands click M2 -- "$g"
log "SCAN stopped by an empty memory"

# INFO opens the information box and does not retune; Return closes it.
before=$(band_count)
click INFO
wait_until "the information box" 'xdotool search --onlyvisible --name "ZLVR Info" >/dev/null'
box=$(xdotool search --onlyvisible --name "ZLVR Info" | sed -n 1p)
xdotool windowfocus --sync "$box"
key Return
wait_until "the information box to close" '! xdotool search --onlyvisible --name "ZLVR Info" >/dev/null'
[ "$(band_count)" -eq "$before" ] || fail "INFO retuned"
log "INFO"
expect_bands click "1k >" -- $((g + 1))
