# The first frequency follows the UTC hour: 6000..9999 kHz from 06:00 to
# 17:59, else 2000..6999 kHz. No band plan runs until the first tuning;
# ATT then retunes at the first frequency.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v faketime >/dev/null || fail "faketime is missing"

for when in "10:00:00 6000 9999" "22:00:00 2000 6999" "05:59:00 2000 6999" \
            "06:00:00 6000 9999" "17:59:00 6000 9999" "18:00:00 2000 6999"; do
    set -- $when
    rm -f "$WORK/RX_LOG.TXT"
    # Only the clock is faked: the times of files stay real, so the font
    # caches it reads stay valid for the receivers that run after it.
    RX_ENV=(SDL_AUDIODRIVER=dummy TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1)
    RX_PREFIX=(faketime -f "@2026-12-15 $1")
    start_rx --debug
    wait_window
    wait_until "the statistics record" 'log_has "Resource statistics"'
    [ "$(band_count)" -eq 0 ] || fail "$1: a band plan ran at start-up"
    f=$(next_band click ATT)
    grep -q "Time: ${1:0:2}:" "$WORK/RX_LOG.TXT" || fail "$1: the clock was not faked"
    [ "$f" -ge "$2" ] && [ "$f" -le "$3" ] || fail "$1: first frequency $f, not in $2..$3"
    log "at $1 the first frequency is $f"
    click OFF
    wait_exit
    [ "$RX_RC" -eq 0 ] || fail "$1: exit code $RX_RC"
done
