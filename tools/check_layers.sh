#!/usr/bin/env bash
# Lists every include that runs against the order of the layers (lower
# layers never include higher ones), and every file but bandplan/evaluator.h
# that names the tests' door to unchecked rows; exits 1 when there is one.
# Usage: check_layers.sh [top of the tree; default the tree of this script]
# One process reads the whole tree: see check_layers.py.
exec python3 "$(dirname "$0")/check_layers.py" "$@"
