#!/usr/bin/env bash
# Sets up, builds and runs every test, under a virtual X display of its own:
# never the caller's desktop, where a receiver may run already.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

source tests/e2e/display.sh
XVFB_PID=""
cleanup() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true; }
trap cleanup EXIT
start_xvfb 90 || { echo "no virtual X display starts" >&2; exit 1; }
export DISPLAY=$XVFB_DISPLAY
unset XAUTHORITY  # the desktop's: of no use on this display

ctest --test-dir build --output-on-failure -j"$(nproc)"
