#!/usr/bin/env bash
# Sets up, builds and starts the receiver in its run directory (build/run, beside fone/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh zelvarin recordings clips
cd build/run
exec ./zelvarin "$@"
