#!/usr/bin/env bash
# The end-to-end library's counting of band records, against a stub xdotool
# and a debug log written here: a pass counts once its end record is in, a
# retune is made only where its records are counted, and the records of one
# action are never taken for the next one's.
# Usage: test_e2e_lib.sh <tests/e2e/lib.sh>
set -uo pipefail
lib=$(realpath "$1")
top=$(mktemp -d "${TMPDIR:-/tmp}/zelvarin_e2e_lib_XXXXXX")
trap 'rm -rf "$top"' EXIT
mkdir "$top/bin"
# The stub: a click makes a whole pass at $top/freq, unless the file
# late is there: then the pass of each click comes with the next call.
cat >"$top/bin/xdotool" <<'STUB'
#!/usr/bin/env bash
top=$(dirname "$(dirname "$0")")
echo "$*" >>"$top/calls"
record() { printf '\n Function: band %s 5 MHz \n Info:  \n freq: %s  \n' "$1" "$(cat "$top/freq")" >>"$top/RX_LOG.TXT"; }
[ ! -f "$top/pending" ] || { record start; record end; rm "$top/pending"; }
case " $* " in
*" click "* | *" key Right "*)
    if [ -f "$top/late" ]; then touch "$top/pending"; else record start; record end; fi ;;
esac
STUB
chmod +x "$top/bin/xdotool"

failures=0
# check <what> <expected: 0, or the words of the failure> <commands>: runs
# them in a shell of their own with the library, its WORK the stub's folder.
check() {
    local what=$1 want=$2 got=0
    out=$(cd "$top" && PATH="$top/bin:$PATH" E2E_TIMEOUT=5 bash -c '
        source "$0"; WORK=$1; RX_WIN=1; shift; eval "$*"' "$lib" "$top" "$3" 2>&1) || got=$?
    if { [ "$want" = 0 ] && [ $got -ne 0 ]; } || { [ "$want" != 0 ] && ! grep -qF -- "$want" <<<"$out"; }; then
        echo "FAIL: $what (exit $got): $out"
        failures=$((failures + 1))
    fi
}
reset() { rm -f "$top/RX_LOG.TXT" "$top/calls" "$top/late" "$top/pending"; echo 5000 >"$top/freq"; }

# A pass whose end record is not in yet is not counted.
reset
printf '\n Function: band start 5 MHz \n freq: 5000  \n\n Function: band end 5 MHz \n freq: 5000  \n' >"$top/RX_LOG.TXT"
printf '\n Function: band start 5 MHz \n freq: 5001  \n' >>"$top/RX_LOG.TXT"
check "a pass counts once it ends" 0 '[ "$(band_freqs | tr "\n" " ")" = "5000 " ]'

# A retune is refused where its records are not counted.
for action in "click QRN" "click MID" "click M1" "key Right" "key Tab Page_Up"; do
    reset
    check "'$action' outside expect_bands is refused" "retunes: its band records are counted" "$action"
    [ ! -f "$top/calls" ] || { echo "FAIL: '$action' reached the window"; failures=$((failures + 1)); }
done
for action in "click OFF" "click SCAN" "click INFO" "key Return" "click --unlogged MID"; do
    reset
    check "'$action' is made anywhere" 0 "$action"
done

# Counted, a late receiver's records are awaited, each for its own action.
reset
touch "$top/late"
check "each action waits for its own records" 0 '
    expect_bands click QRN -- 5000 &
    while [ ! -f "$WORK/pending" ]; do sleep 0.05; done
    xdotool mousemove 1 1    # the receiver gets round to the click
    wait $! || exit 1
    expect_bands click ATT -- 5000 &
    while [ ! -f "$WORK/pending" ]; do sleep 0.05; done
    xdotool mousemove 1 1
    wait $!'
# An action that makes none leaves its records to the next expectation.
reset
check "an action expected to make none" "band records '5000 5000 ', expected '5000'" \
    'expect_bands click HIGH -- ; expect_bands click MID -- 5000'
exit $((failures > 0))
