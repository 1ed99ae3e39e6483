# The window: class "RX1", the exact title, its size, the front panel's
# start; no band plan runs at start-up.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_rx --debug
wait_window
wait_until "the statistics record" 'log_has "Resource statistics"'

class=$(xprop -id "$RX_WIN" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "RX1", "RX1"' ] || fail "class: $class"
name=$(xprop -id "$RX_WIN" WM_NAME)
[ "$name" = "WM_NAME(STRING) = \"$RX_TITLE\"" ] || fail "title: $name"
log "class and title"

# Room for the controls: the rightmost ends at 770, the lowest at 235.
eval "$(xdotool getwindowgeometry --shell "$RX_WIN")"
[ "$WIDTH" -ge 770 ] && [ "$WIDTH" -le 810 ] || fail "width $WIDTH"
[ "$HEIGHT" -ge 235 ] && [ "$HEIGHT" -le 295 ] || fail "height $HEIGHT"
log "client area ${WIDTH}x${HEIGHT}"

[ "$(rx_windows | wc -l)" -eq 1 ] || fail "more than one window of class RX1"
[ "$(band_count)" -eq 0 ] || fail "a band plan ran at start-up"
[ ! -s "$RX_ERR" ] || fail "start-up wrote to stderr"

# The first frequency is shown at once; ATT retunes to it.
f=$(next_band click ATT)
[ "$f" -ge 2000 ] && [ "$f" -le 9999 ] || fail "first frequency $f"
log "first frequency $f"
