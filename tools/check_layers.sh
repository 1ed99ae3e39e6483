#!/usr/bin/env bash
# Lists every include that runs against the order of the layers (lower
# layers never include higher ones); exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(platform state schedule engine traffic stations background bandplan receiver)
rank() { local i; for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
bad=0
while IFS= read -r f; do
    from=$(rank "${f%%/*}")
    while IFS= read -r inc; do
        to=$(rank "${inc%%/*}")
        if [ "$to" -gt "$from" ]; then echo "$f includes $inc"; bad=1; fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f")
done < <(git ls-files --cached --others --exclude-standard -- "${order[@]/%//*.cpp}" "${order[@]/%//*.h}")
exit $bad
