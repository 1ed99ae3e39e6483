# Shared part of the end-to-end tests. A test script is run as
#   bash test_NAME.sh <path-to-zelvarin> <fone-dir>
# and starts with:
#   source "$(dirname "$0")/lib.sh"; e2e_init "$@"
# The receiver runs in $WORK, a fresh working directory holding a link to
# the fone directory. Its output goes to $RX_OUT and $RX_ERR in $E2E_DIR,
# the test's own directory around $WORK, where a script keeps its own files
# too: a test may take the write permission of $WORK away. Every process
# started here is ended on exit, and $E2E_DIR removed.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

# Client coordinates (x y) of the 50 x 25 buttons.
declare -A BUTTON=(
    [OFF]="20 30"
    [M1]="600 90" [M2]="660 90" [M3]="720 90" [M4]="600 130" [M5]="660 130" [M6]="720 130"
    [M7]="600 170" [M8]="660 170" [M9]="720 170" [M10]="600 210" [M11]="660 210" [M12]="720 210"
    [SCAN]="20 90" [ATT]="80 90" [FLT]="140 90" [LOW]="20 130" [MID]="80 130" [HIGH]="140 130"
    [HIST]="20 170" [CLIP]="80 170" [BGND]="140 170" [QRN]="20 210" [INFO]="80 210" [SMPL]="140 210"
    ["< 1k"]="345 90" ["1k >"]="405 90" ["< 10k"]="345 130" ["10k >"]="405 130"
    ["<100k"]="345 170" ["100k>"]="405 170" ["< 1M"]="345 210" ["1M >"]="405 210"
)

RX_TITLE=" RX 1               1000 - 10000 kHz                               ZELVARIN                    Q7QQQQ/Q9QQ"
TIMEOUT=${E2E_TIMEOUT:-90}  # seconds for anything awaited

fail() {
    echo "FAIL: $*" >&2
    local f
    for f in "${RX_OUT:-}" "${RX_ERR:-}"; do
        [ -s "$f" ] && { echo "--- receiver ${f##*/}:" >&2; tail -n 20 "$f" >&2; }
    done
    exit 1
}

log() { echo "# $*"; }

# No slot file is left in the run directory; $1, when given, says after what.
expect_no_slot_files() {
    local n
    for n in $(seq 10 19); do
        [ ! -e "$WORK/RX0$n.WAV" ] || fail "${1:+$1: }RX0$n.WAV is left"
    done
}

# Needs an X display big enough for the window: starts a virtual one of its
# own when there is none (or a small one).
ensure_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        local dims
        dims=$(xdpyinfo | awk '/dimensions:/ {print $2}')
        if [ "${dims%x*}" -ge 1000 ] && [ "${dims#*x}" -ge 700 ]; then return 0; fi
    fi
    start_xvfb 90 || fail "no usable X display, and no virtual one starts"
    OWN_XVFB=$XVFB_PID
    export DISPLAY=$XVFB_DISPLAY
    unset XAUTHORITY
}

PIDS=()
# The receiver's sound library takes SIGTERM for itself: processes left at
# the end are killed outright.
cleanup() {
    local p
    for p in "${PIDS[@]}"; do
        kill -KILL "$p" 2>/dev/null || true
    done
    for p in "${PIDS[@]}"; do
        wait "$p" 2>/dev/null || true
    done
    [ -z "${OWN_XVFB:-}" ] || kill "$OWN_XVFB" 2>/dev/null || true  # ends, taking its socket along
    if [ -n "${E2E_DIR:-}" ]; then
        chmod -R u+w "$E2E_DIR" 2>/dev/null || true  # what a test made unwritable
        rm -rf "$E2E_DIR"
    fi
    return 0
}

# e2e_init <zelvarin> <fone-dir> [--no-display]
e2e_init() {
    [ $# -ge 2 ] || { echo "usage: bash $0 <path-to-zelvarin> <fone-dir>" >&2; exit 2; }
    RX_BIN=$(readlink -f "$1")
    FONE=$(readlink -f "$2")
    [ -x "$RX_BIN" ] || fail "no program at $1"
    [ -f "$FONE/noise.wav" ] || fail "no noise recording in $2"
    trap cleanup EXIT
    if [ "${3:-}" != "--no-display" ]; then ensure_display; fi
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zelvarin-e2e.XXXXXX")
    WORK=$E2E_DIR/rx
    RX_OUT=$E2E_DIR/stdout
    RX_ERR=$E2E_DIR/stderr
    mkdir "$WORK"
    ln -s "$FONE" "$WORK/fone"
    if [ "${3:-}" != "--no-display" ]; then
        # An idle client for the whole test: an X server resets when its
        # last client leaves and drops a connection made meanwhile, so a
        # receiver started just after another ended could not connect.
        xprop -root -spy >/dev/null 2>&1 &
        PIDS+=($!)
    fi
    RX_ENV=(SDL_AUDIODRIVER=dummy)
    RX_PREFIX=()
}

# start_rx [args...]: starts the receiver in $WORK with the environment in
# RX_ENV, under the command in RX_PREFIX (an array, may be empty), its output
# to $RX_OUT and $RX_ERR; sets RX_PID.
# E2E_RX_PREFIX, when set, is a command line put before that in every test
# (say "nice -n 19 taskset -c 1", to try the tests on a starved receiver).
start_rx() {
    local outer=()
    read -r -a outer <<<"${E2E_RX_PREFIX:-}"
    (cd "$WORK" && exec env "${RX_ENV[@]}" "${outer[@]}" "${RX_PREFIX[@]}" "$RX_BIN" "$@") >"$RX_OUT" 2>"$RX_ERR" &
    RX_PID=$!
    PIDS+=("$RX_PID")
}

# wait_until <what> <condition>: polls until the condition (a shell
# command line, evaluated afresh each time) holds; fails after TIMEOUT s.
wait_until() {
    local what=$1 condition=$2
    local end=$((SECONDS + TIMEOUT))
    until eval "$condition"; do
        [ $SECONDS -lt $end ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

rx_windows() { xdotool search --onlyvisible --class '^RX1$' 2>/dev/null || true; }

# Waits for the receiver's window; sets RX_WIN.
wait_window() {
    local end=$((SECONDS + TIMEOUT))
    RX_WIN=""
    while [ -z "$RX_WIN" ]; do
        kill -0 "$RX_PID" 2>/dev/null || fail "the receiver ended before its window showed"
        [ $SECONDS -lt $end ] || fail "timed out waiting for the receiver's window"
        RX_WIN=$(rx_windows | sed -n 1p)
        [ -n "$RX_WIN" ] || sleep 0.1
    done
}

# Waits for the receiver to end; sets RX_RC.
wait_exit() {
    local end=$((SECONDS + TIMEOUT))
    while kill -0 "$RX_PID" 2>/dev/null; do
        [ $SECONDS -lt $end ] || fail "timed out waiting for the receiver to end"
        sleep 0.1
    done
    RX_RC=0
    wait "$RX_PID" || RX_RC=$?
}

# The frequencies of the band plans' passes in the debug log, in order: a
# pass counts once its end record is in.
band_freqs() {
    [ -f "$WORK/RX_LOG.TXT" ] || return 0
    awk '/Function: band start/ {want = 1; next}
         want && /^ freq:/ {f = $2; want = 0; next}
         /Function: band end/ && f != "" {print f; f = ""}' "$WORK/RX_LOG.TXT"
}
band_count() { band_freqs | wc -l; }
log_has() { [ -f "$WORK/RX_LOG.TXT" ] && grep -q -- "$1" "$WORK/RX_LOG.TXT"; }

focus_rx() { xdotool windowfocus --sync "$RX_WIN"; }

# An action that retunes makes band records, which the next action must
# not be taken for: it runs only inside expect_bands, next_band or
# stop_scan, which count its records until they are in (COUNTED is set
# there). Every button retunes but these.
declare -A KEEPS_TUNING=([OFF]=1 [SCAN]=1 [INFO]=1)
# The keys that retune.
declare -A TUNING_KEY=([Left]=1 [Right]=1 [Up]=1 [Down]=1 [Page_Up]=1 [Page_Down]=1 [Prior]=1 [Next]=1)

# Fails for the action named when it retunes where its records are not counted.
refuse_uncounted() { [ -n "${COUNTED:-}" ] || fail "$1 retunes: its band records are counted through expect_bands"; }

# click [--unlogged] <caption>: a click in the middle of the button.
# --unlogged: a retune whose records cannot be counted (no debug log is
# written); what follows waits for it in its own way.
click() {
    local unlogged=""
    [ "$1" != "--unlogged" ] || { unlogged=1; shift; }
    local pos=${BUTTON[$1]:-}
    [ -n "$pos" ] || fail "no button $1"
    [ -n "$unlogged" ] || [ -n "${KEEPS_TUNING[$1]:-}" ] || refuse_uncounted "click $1"
    set -- $pos
    xdotool mousemove --window "$RX_WIN" $(($1 + 25)) $(($2 + 12)) click 1
}

# key <keysym...>: the keys in turn, to the window that has the focus.
key() {
    local k
    for k in "$@"; do
        [ -z "${TUNING_KEY[$k]:-}" ] || refuse_uncounted "key $k"
    done
    xdotool key "$@"
}

# expect_bands <action...> -- <freq...>: the action makes exactly these band
# records, and they are in when it returns (none when the list is empty:
# then a later expectation shows it).
expect_bands() {
    local action=() expected=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do action+=("$1"); shift; done
    shift || true
    expected=("$@")
    local before COUNTED=1
    before=$(band_count)
    "${action[@]}"
    [ ${#expected[@]} -gt 0 ] || { EXPECT_NOTHING_FROM=${EXPECT_NOTHING_FROM:-$before}; return 0; }
    local from=${EXPECT_NOTHING_FROM:-$before}
    unset EXPECT_NOTHING_FROM
    wait_until "band records after '${action[*]}'" '[ "$(band_count)" -ge '$((from + ${#expected[@]}))' ]'
    local got
    got=$(band_freqs | tail -n +$((from + 1)) | tr '\n' ' ')
    [ "$got" = "${expected[*]} " ] || fail "after '${action[*]}': band records '$got', expected '${expected[*]}'"
    log "${action[*]} -> ${expected[*]}"
}

# next_band <action...>: runs the action and prints the frequency of the one
# band record it makes.
next_band() {
    local before COUNTED=1
    before=$(band_count)
    "$@" >/dev/null
    wait_until "a band record after '$*'" '[ "$(band_count)" -gt '"$before"' ]'
    band_freqs | tail -n 1
}

# The frequency before the first step of 10 kHz in the band records from
# the n-th on ("" while there is none).
before_10k_step() {
    band_freqs | tail -n +"$1" | awk 'NR > 1 && $1 == prev + 10 {print prev; exit} {prev = $1}'
}

# stop_scan <action...>: runs the action, which stops the scan, and prints
# the frequency the scan stopped at. A "10k >" after it marks the stop: the
# scan's steps of 1 kHz come before its record, and none after.
stop_scan() {
    local from COUNTED=1
    from=$(band_count)
    "$@" >/dev/null
    click "10k >"
    wait_until "the record of '10k >' after '$*'" '[ -n "$(before_10k_step '"$from"')" ]'
    before_10k_step "$from"
}

# Closes the window the way a window manager does (WM_DELETE_WINDOW).
close_window() {
    python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]

d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
win = int(sys.argv[1])
ev = ClientMessage()
ev.type = 33  # ClientMessage
ev.display = d
ev.window = win
ev.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.format = 32
ev.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
ev.data[1] = 0  # CurrentTime
x.XSendEvent(d, win, 0, 0, ctypes.byref(ev))
x.XFlush(d)
x.XCloseDisplay(d)
EOF
}
