# With no sound device the receiver warns with "Cannot Find Device Driver!"
# in a box titled "Error!" and goes on; the box has no owner, so the window
# takes input while it is open.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

RX_ENV=(SDL_AUDIODRIVER=nonexistent)
start_rx --debug
wait_window
wait_until "the warning box" 'xdotool search --onlyvisible --name "^Error!\$" >/dev/null'
box=$(xdotool search --onlyvisible --name '^Error!$' | sed -n 1p)
log "warning box shown"

focus_rx
expect_bands click LOW -- 1000
expect_bands key Right -- 1001

xdotool windowfocus --sync "$box"
key Return
wait_until "the warning box to close" '! xdotool search --onlyvisible --name "^Error!\$" >/dev/null'
log "warning box closed"

focus_rx
expect_bands key Right -- 1002
click OFF
wait_exit
[ "$RX_RC" -eq 0 ] || fail "exit code $RX_RC"
