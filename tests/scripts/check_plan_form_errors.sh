#!/usr/bin/env bash
# Compiles a fixture that must not compile (band-plan rows, stored texts) and checks what
# the compiler says: each "// expect: TEXT" line of the fixture is in its
# output, and the lines marked "// here" are named in it.
# Usage: check_plan_form_errors.sh COMPILER SOURCE_TREE FIXTURE
set -uo pipefail
cxx=$1 tree=$2 fixture=$3

out=$(LC_ALL=C "$cxx" -std=c++20 -fsyntax-only -fdiagnostics-color=never -I"$tree" "$fixture" 2>&1)
if [ $? -eq 0 ]; then
    echo "$fixture compiled, but must not"
    exit 1
fi
bad=0
while IFS= read -r want; do
    grep -qF -- "$want" <<<"$out" || { echo "the compiler does not say: $want"; bad=1; }
done < <(sed -n 's|^// expect: ||p' "$fixture")
while IFS=: read -r line _; do
    grep -qF -- "$fixture:$line:" <<<"$out" || { echo "the compiler does not name line $line"; bad=1; }
done < <(grep -n '// here$' "$fixture")
if [ $bad -ne 0 ]; then
    echo "---- what the compiler said:"
    echo "$out"
fi
exit $bad
