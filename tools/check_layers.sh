#!/usr/bin/env bash
# Lists every include that runs against the order of the layers (lower
# layers never include higher ones); exits 1 when there is one.
# Usage: check_layers.sh [top of the tree; default the tree of this script]
#
# Every include form the compiler takes is read: "x" and <x>, blanks or tabs
# before and after the '#' and before the name. A quoted name is looked up
# beside the including file first, as the compiler does; a name starting with
# ./ or ../ is resolved against that file's folder.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
order=(platform state schedule engine traffic stations background bandplan receiver)
rank() { local i; for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }

# The tree-relative path that the include `inc` (form `q`: " or <) of file f names.
resolve() {
    local f=$1 q=$2 inc=$3 dir
    dir=$(dirname "$f")
    if [ "$q" = '"' ] && { [ -e "$dir/$inc" ] || [[ $inc == ./* || $inc == ../* ]]; }; then
        inc="$dir/$inc"
    fi
    case "$inc" in
        *./*) realpath -ms --relative-to=. -- "$inc" ;;
        *) echo "$inc" ;;
    esac
}

dirs=()
for d in "${order[@]}"; do [ -d "$d" ] && dirs+=("$d"); done
bad=0
while IFS= read -r f; do
    f=${f#./}
    from=$(rank "${f%%/*}")
    while IFS=$'\t' read -r q inc; do
        path=$(resolve "$f" "$q" "$inc")
        to=$(rank "${path%%/*}")
        if [ "$to" -gt "$from" ]; then echo "$f includes $inc"; bad=1; fi
    done < <(sed -n -E 's/^[[:blank:]]*#[[:blank:]]*include[[:blank:]]*(["<])([^">]*)[">].*/\1\t\2/p' "$f")
done < <([ ${#dirs[@]} -eq 0 ] || find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $bad
