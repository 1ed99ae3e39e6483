# The background of the band plans: with BGND on, 1650 kHz starts the voice
# recording and 2628 kHz the facsimile recording; with BGND off the retune
# to 2628 kHz starts nothing. A recording plays while the receiver holds its
# file in fone/ open.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The recordings of fone/ that the receiver has open now, the noise left out.
open_recordings() {
    local fd
    for fd in /proc/"$RX_PID"/fd/*; do readlink "$fd" 2>/dev/null || true; done |
        sed -n 's|.*/fone/||p' | grep -v '^noise\.wav$' | sort -u | tr '\n' ' '
}
is_open() { case " $(open_recordings)" in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

start_rx --debug
wait_window
focus_rx

expect_bands click LOW -- 1000
focus_rx
for f in 1100 1200 1300 1400 1500 1600; do expect_bands key Page_Up -- $f; done
for f in 1610 1620 1630 1640 1650; do expect_bands key Up -- $f; done
wait_until "the voice recording at 1650 kHz" 'is_open ssb-002.wav'
log "1650 kHz: $(open_recordings)"

expect_bands click "1M >" -- 2650
focus_rx
expect_bands key Down -- 2640
expect_bands key Down -- 2630
expect_bands key Left -- 2629
expect_bands key Left -- 2628
wait_until "the facsimile recording at 2628 kHz" 'is_open fax-001.wav'
log "2628 kHz: $(open_recordings)"

# BGND off retunes 2628 kHz: the facsimile is closed and nothing starts.
expect_bands click BGND -- 2628
wait_until "no recording at 2628 kHz with BGND off" '[ -z "$(open_recordings)" ]'
log "2628 kHz, BGND off: nothing open"
expect_bands click BGND -- 2628
wait_until "the facsimile again with BGND on" 'is_open fax-001.wav'

click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
