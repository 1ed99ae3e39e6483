# A virtual X display of one's own, for scripts/test.sh and the end-to-end
# tests. Sourced; defines start_xvfb.

# start_xvfb <first-number>: starts Xvfb on the first display number from
# <first-number> on that no server holds; a number that another server
# takes meanwhile is passed over. Returns once the server takes
# connections; sets XVFB_PID and XVFB_DISPLAY (":N"). Fails when none
# starts.
start_xvfb() {
    local n fd got rc
    for n in $(seq "$1" $(($1 + 49))); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        # Xvfb writes its number to fd 3 once it takes connections; it ends
        # without a word when the number is taken.
        exec {fd}< <(exec Xvfb ":$n" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>&1 >/dev/null 2>&1)
        XVFB_PID=$!
        got="" rc=0
        read -r -t 60 -u "$fd" got || rc=$?
        exec {fd}<&-
        if [ "$got" = "$n" ]; then
            XVFB_DISPLAY=":$n"
            return 0
        fi
        [ $rc -le 128 ] || kill "$XVFB_PID" 2>/dev/null || true  # timed out: still starting
    done
    return 1
}
