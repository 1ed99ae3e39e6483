#!/usr/bin/env bash
# Sets up, builds and runs every test, under a virtual X display of its own:
# never the caller's desktop, where a receiver may run already. The tests get
# a TMPDIR of their own, which must be empty once they end.
set -euo pipefail
cd "$(dirname "$0")/.."
# No sound server for the build's speech synthesiser or the tests' sound
# library (the receivers under test take SDL's dummy and disk drivers): a
# client of one outside a login session (no XDG_RUNTIME_DIR) makes a runtime
# directory of its own in TMPDIR and leaves it there.
export PULSE_SERVER=unix:/nonexistent/no-sound-server
bash scripts/setup.sh

source tests/e2e/display.sh
XVFB_PID=""
TESTS_TMP=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "$TESTS_TMP" ] && { chmod -R u+w "$TESTS_TMP"; rm -rf "$TESTS_TMP"; } 2>/dev/null || true
}
trap cleanup EXIT
# The display is started before TMPDIR is set: its files stay where X keeps them.
start_xvfb 90 || { echo "no virtual X display starts" >&2; exit 1; }
export DISPLAY=$XVFB_DISPLAY
unset XAUTHORITY  # the desktop's: of no use on this display

TESTS_TMP=$(mktemp -d -t zelvarin_tests.XXXXXX)
rc=0
TMPDIR=$TESTS_TMP ctest --test-dir build --output-on-failure -j"$(nproc)" || rc=$?

left=$(find "$TESTS_TMP" -mindepth 1 | sort)
if [ -n "$left" ]; then
    echo "the tests left this in their TMPDIR ($TESTS_TMP):" >&2
    echo "$left" >&2
    [ $rc -ne 0 ] || rc=1
fi
exit $rc
