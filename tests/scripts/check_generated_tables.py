#!/usr/bin/env python3
"""Reruns the seeded table scripts (tools/*/make_*.py) in a scratch copy of
the tree and fails when what they write differs from the committed files, so
that a hand edit of a generated table is caught.

Usage: check_generated_tables.py [top of the source tree]
"""
import difflib
import glob
import os
import shutil
import subprocess
import sys
import tempfile

SKIP_DIRS = {".git", "build"}


def mirror_dirs(top, scratch):
    """The folders of the tree, empty, so every script finds its output folder."""
    for root, dirs, _ in os.walk(top):
        dirs[:] = [d for d in dirs if d not in SKIP_DIRS and not d.startswith("build")]
        rel = os.path.relpath(root, top)
        os.makedirs(os.path.join(scratch, rel), exist_ok=True)


def written_files(scratch, scripts):
    out = []
    for root, _, files in os.walk(scratch):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), scratch)
            if rel not in scripts and "__pycache__" not in rel:
                out.append(rel)
    return sorted(out)


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(os.path.dirname(__file__), "..", ".."))
    scripts = sorted(os.path.relpath(p, top) for p in glob.glob(os.path.join(top, "tools", "*", "make_*.py")))
    if not scripts:
        print("no table scripts under tools/")
        return 1
    faults = 0
    for script in scripts:
        with tempfile.TemporaryDirectory(prefix="zelvarin_tables_") as scratch:
            mirror_dirs(top, scratch)
            shutil.copy2(os.path.join(top, script), os.path.join(scratch, script))
            run = subprocess.run([sys.executable, script], cwd=scratch, capture_output=True, text=True)
            if run.returncode != 0:
                print("%s failed (exit %d):\n%s%s" % (script, run.returncode, run.stdout, run.stderr))
                faults += 1
                continue
            outputs = written_files(scratch, {script})
            if not outputs:
                print("%s wrote nothing" % script)
                faults += 1
            for rel in outputs:
                committed = os.path.join(top, rel)
                with open(os.path.join(scratch, rel), encoding="utf-8", newline="") as f:
                    fresh = f.read()
                if not os.path.exists(committed):
                    print("%s writes %s, which is not in the tree" % (script, rel))
                    faults += 1
                    continue
                with open(committed, encoding="utf-8", newline="") as f:
                    kept = f.read()
                if fresh != kept:
                    faults += 1
                    print("%s differs from what %s writes:" % (rel, script))
                    diff = difflib.unified_diff(kept.splitlines(True), fresh.splitlines(True),
                                                "committed/" + rel, "generated/" + rel, n=1)
                    sys.stdout.writelines(list(diff)[:40])
                else:
                    print("%s: %s as generated" % (script, rel))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
