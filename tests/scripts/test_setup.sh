#!/usr/bin/env bash
# The set-up's installing of missing packages, against stubs of id,
# dpkg-query, sudo, apt-get, cmake and ninja: root installs with apt-get,
# another user through sudo; where neither can, it names the missing
# packages and the command to install them, and ends non-zero.
# Usage: test_setup.sh <scripts/setup.sh>
set -uo pipefail
setup=$(realpath "$1")
top=$(mktemp -d "${TMPDIR:-/tmp}/zelvarin_setup_XXXXXX")
trap 'rm -rf "$top"' EXIT
mkdir "$top/scripts" "$top/bin"
cp "$setup" "$top/scripts/setup.sh"
for tool in env dirname; do ln -s "$(command -v "$tool")" "$top/bin/$tool"; done
stub() {
    printf '#!/bin/bash\n%s\n' "$2" >"$top/bin/$1"
    chmod +x "$top/bin/$1"
}
stub id '[ "$1" = -u ] && echo "$STUB_UID"'
# Every package asked for is installed but those in STUB_MISSING.
stub dpkg-query 'for p in "${@:3}"; do
    case " $STUB_MISSING " in *" $p "*) echo "$p deinstall ok config-files" ;; *) echo "$p install ok installed" ;; esac
done'
stub apt-get 'echo "apt-get $*" >>"$STUB_CALLS"; [ "$1" != install ] || exit "$STUB_APT_RC"'
stub cmake 'echo cmake >>"$STUB_CALLS"'
stub ninja 'echo ninja >>"$STUB_CALLS"'
sudo_stub='echo sudo >>"$STUB_CALLS"; [ "$STUB_SUDO_RC" -eq 0 ] || exit "$STUB_SUDO_RC"; exec "$@"'

missing="xdotool faketime"
how="apt-get update && apt-get install --no-install-recommends $missing"
failures=0
# case <what> <uid> <sudo: none, or its exit code> <apt-get's exit code> <expected exit: 0 or non-zero>
#      <calls expected, one a line>
case_() {
    local what=$1 uid=$2 sudo=$3 apt=$4 want=$5 calls=$6 rc=0 out
    rm -f "$top/calls" "$top/bin/sudo"
    [ "$sudo" = none ] || stub sudo "$sudo_stub"
    out=$(STUB_UID=$uid STUB_SUDO_RC=${sudo/none/0} STUB_APT_RC=$apt STUB_MISSING=$missing STUB_CALLS=$top/calls \
        PATH=$top/bin "$BASH" "$top/scripts/setup.sh" 2>&1) || rc=$?
    local got
    got=$(cat "$top/calls" 2>/dev/null)
    if [ "$want" = 0 ]; then
        [ $rc -eq 0 ] || { echo "FAIL: $what: exit $rc: $out"; failures=$((failures + 1)); }
    else
        [ $rc -ne 0 ] && grep -qF "missing and could not be installed: $missing" <<<"$out" && grep -qF "$how" <<<"$out" \
            || { echo "FAIL: $what: exit $rc, said: $out"; failures=$((failures + 1)); }
    fi
    [ "$got" = "$calls" ] || { echo "FAIL: $what: calls '$got', expected '$calls'"; failures=$((failures + 1)); }
}
install="apt-get install -y -qq --no-install-recommends $missing"
case_ "root installs with apt-get" 0 none 0 0 "apt-get update -qq
$install
cmake
ninja"
case_ "a user installs through sudo" 1000 0 0 0 "sudo
apt-get update -qq
sudo
$install
cmake
ninja"
case_ "a user without sudo is told what to install" 1000 none 0 1 ""
case_ "a user whose sudo fails is told" 1000 1 0 1 "sudo"
case_ "root whose apt-get fails is told" 0 none 100 1 "apt-get update -qq
$install"
missing=""
case_ "nothing missing: nothing installed" 1000 none 0 0 "cmake
ninja"
[ $failures -eq 0 ] && echo "set-up: every case passed"
exit $((failures > 0))
