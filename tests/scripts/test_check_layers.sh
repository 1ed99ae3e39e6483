#!/usr/bin/env bash
# The layer check on a small tree: every include form the compiler takes is
# read, relative names resolved against the including file; a file's layer
# is its top folder, however deep it lies, and the test tree ranks above
# them all. The tests' door to unchecked rows is named nowhere in the layers
# but bandplan/evaluator.h.
# Usage: test_check_layers.sh <check_layers.sh>
set -euo pipefail
check=$(realpath "$1")
top=$(mktemp -d "${TMPDIR:-/tmp}/zelvarin_layers_XXXXXX")
trap 'rm -rf "$top"' EXIT
cd "$top"
mkdir -p engine/receiver receiver stations/maritime bandplan/x bandplan/receiver bandplan/band_4 tests/unit
touch receiver/x.h engine/w.h engine/receiver/z.h bandplan/y.h bandplan/receiver/x.h
put() { local f=$1; shift; printf '%b\n' "$@" > "$f"; }

# Against the order: a lower layer includes a higher one.
put engine/spaced.cpp '#  include "receiver/x.h"'
put engine/leading.cpp ' #include "receiver/x.h"'
put engine/angled.cpp '#include <receiver/x.h>'
put engine/parent.cpp '#include "../receiver/x.h"'
put engine/tabs.cpp '\t#\tinclude\t<receiver/x.h>  // tabs'
put stations/maritime/deep.h '#include "../../bandplan/y.h"'
put engine/dotted.cpp '#include "./../receiver/x.h"'
put bandplan/x/up.cpp '#include "../../receiver/x.h"'
put engine/into.cpp '#include "../bandplan/x/y.h"'
put engine/part.inc '#include "receiver/x.h"'  # a file of another kind
put receiver/tested.cpp '#include "tests/unit/door.h"'  # the test tree
put bandplan/x/tested.h '#include "../../tests/unit/door.h"'
# In order, or no include at all.
put receiver/up.cpp '#include "../engine/w.h"' '#include "engine/w.h"' '#include <vector>'
put engine/beside.cpp '#include "w.h"' '#include "receiver/z.h"'
put engine/comment.cpp '// #include "receiver/x.h"' '/* #include <receiver/x.h> */'
# A sub-folder of a layer: names resolved against its own folder, its rank
# that of the top folder (../receiver/x.h is bandplan/receiver/x.h here).
put bandplan/x/y.h '#include "../evaluator.h"' '#include "bandplan/evaluator.h"' '#include "../receiver/x.h"' \
    '#include "../../bandplan/y.h"' '#include "engine/w.h"' '#include <stations/maritime/a.h>'

# The door: its home and the test tree name it freely.
put bandplan/evaluator.h 'namespace detail {' 'template <class Key>' 'struct unchecked_door;' '}' \
    'struct band_rows {' '    template <class Key>' '    friend struct detail::unchecked_door;' '};'
put tests/unit/door.h 'template <>' 'struct detail::unchecked_door<unit_tests::door_key> {};'
# Named elsewhere: a specialisation, a name spliced over a line (blanks
# after the backslash), a comment, an evaluator.h that is not the home, a
# file of another kind.
put bandplan/band_4/x.cpp 'namespace { struct mine; }' 'template <>' 'struct detail::unchecked_door<mine> {' '};'
put stations/maritime/spliced.h 'template <> struct detail::unchecked_\\  ' 'door<struct k> {};'
put engine/door_comment.cpp '// opens through detail::unchecked_door'
put bandplan/x/evaluator.h 'template <class Key>' 'struct unchecked_door;'
put receiver/door.inc 'template <> struct detail::unchecked_door<struct k> {};'
# Other names that hold the word.
put engine/words.cpp 'struct unchecked_doors {};' 'int my_unchecked_door;' '// an unchecked door'

doors=$(sort <<'LIST'
bandplan/band_4/x.cpp names unchecked_door
bandplan/x/evaluator.h names unchecked_door
engine/door_comment.cpp names unchecked_door
receiver/door.inc names unchecked_door
stations/maritime/spliced.h names unchecked_door
LIST
)
expected=$(sort <<LIST
$doors
bandplan/x/up.cpp includes ../../receiver/x.h
engine/angled.cpp includes receiver/x.h
engine/dotted.cpp includes ./../receiver/x.h
engine/into.cpp includes ../bandplan/x/y.h
engine/part.inc includes receiver/x.h
receiver/tested.cpp includes tests/unit/door.h
bandplan/x/tested.h includes ../../tests/unit/door.h
engine/leading.cpp includes receiver/x.h
engine/parent.cpp includes ../receiver/x.h
engine/spaced.cpp includes receiver/x.h
engine/tabs.cpp includes receiver/x.h
stations/maritime/deep.h includes ../../bandplan/y.h
LIST
)
status=0
got=$(bash "$check" "$top" | sort) || status=$?
fail=0
if [ "$status" -ne 1 ]; then echo "exit $status on a tree with faults, not 1"; fail=1; fi
if [ "$got" != "$expected" ]; then
    echo "listed:"; echo "$got"; echo "expected:"; echo "$expected"; fail=1
fi

# Without its faulty includes the tree fails on the door alone.
rm engine/spaced.cpp engine/leading.cpp engine/angled.cpp engine/parent.cpp engine/tabs.cpp \
   engine/dotted.cpp stations/maritime/deep.h bandplan/x/up.cpp engine/into.cpp engine/part.inc \
   receiver/tested.cpp bandplan/x/tested.h
status=0
got=$(bash "$check" "$top" | sort) || status=$?
if [ "$status" -ne 1 ] || [ "$got" != "$doors" ]; then
    echo "the door alone: exit $status, listed:"; echo "$got"; fail=1
fi

# The same tree without its faults passes.
rm bandplan/band_4/x.cpp stations/maritime/spliced.h engine/door_comment.cpp bandplan/x/evaluator.h receiver/door.inc
status=0
got=$(bash "$check" "$top") || status=$?
if [ "$status" -ne 0 ] || [ -n "$got" ]; then echo "a clean tree: exit $status, listed: $got"; fail=1; fi
exit $fail
