#!/usr/bin/env python3
"""Lists every include that runs against the order of the layers (lower
layers never include higher ones), and every file but bandplan/evaluator.h
that names the tests' door to unchecked rows; exits 1 when there is one.
Usage: check_layers.py [top of the tree; default the tree of this script]

Every file of the layer folders is read, whatever its kind, as any file can
be included. Every include form the compiler takes is read: "x" and <x>,
blanks or tabs before and after the '#' and before the name. A quoted name
is looked up beside the including file first, as the compiler does; a name
starting with ./ or ../ is resolved against that file's folder. A file's
layer is its top folder, however deep it lies below it; the test tree
(tests/) ranks above every layer.

The door, detail::unchecked_door, is the test tree's alone: a file names it
when the whole word unchecked_door stands anywhere in it, its
backslash-newlines spliced as the compiler splices them; in a comment or a
string too, as the check reads no C++. A name the preprocessor pastes
together (unchecked_ ## door) is not seen.
"""
import os
import re
import sys

ORDER = ("platform", "state", "schedule", "engine", "traffic", "stations",
         "background", "bandplan", "receiver")
RANK = {name: i for i, name in enumerate(ORDER)}
# The test tree stands above every layer: no layer includes it, nor so
# reaches the door through a test header.
RANK["tests"] = len(ORDER)
INCLUDE = re.compile(rb'^[ \t]*#[ \t]*include[ \t]*(["<])([^">\n]*)[">]', re.MULTILINE)
# The door and the one file of the layers that may name it.
DOOR = re.compile(rb'\bunchecked_door\b')
DOOR_HOME = "bandplan/evaluator.h"
# A backslash ending a line, blanks after it taken as the compiler takes them.
SPLICE = re.compile(rb'\\[ \t\v\f]*\r?\n')


def rank(path):
    return RANK.get(path.split("/", 1)[0], -1)


def resolve(f, quote, name):
    """The tree-relative path that the include `name` (form `quote`) of file f names."""
    path = name
    if quote == '"':
        beside = os.path.join(os.path.dirname(f), name)
        if name.startswith(("./", "../")) or os.path.exists(beside):
            path = beside
    if "./" in path:
        # Lexically, against the top of the tree, as a path leaving and
        # entering the tree again is still the same file.
        path = os.path.relpath(os.path.abspath(path))
    return path


def files():
    """The files of the layer folders, in order of their paths."""
    found = []
    for top in ORDER:
        if not os.path.isdir(top):
            continue
        stack = [top]
        while stack:
            folder = stack.pop()
            with os.scandir(folder) as entries:
                for e in entries:
                    if e.is_dir(follow_symlinks=False):
                        stack.append(e.path)
                    elif e.is_file(follow_symlinks=False):
                        found.append(e.path)
    return sorted(found)


def main(argv):
    top = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    os.chdir(top)
    bad = False
    out = []
    for f in files():
        with open(f, "rb") as src:
            text = src.read()
        if f != DOOR_HOME and DOOR.search(SPLICE.sub(b"", text)):
            out.append(f"{f} names unchecked_door")
            bad = True
        own = rank(f)
        for m in INCLUDE.finditer(text):
            quote = m.group(1).decode()
            name = m.group(2).decode("utf-8", "surrogateescape")
            if rank(resolve(f, quote, name)) > own:
                out.append(f"{f} includes {name}")
                bad = True
    if out:
        sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8", "surrogateescape"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
