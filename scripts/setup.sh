#!/usr/bin/env bash
# Installs the Debian packages that are missing, then builds into build/.
# With target names, builds only those (the receiver's start builds what it runs).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config libfltk1.3-dev libsdl2-dev libsndfile1-dev libespeak-ng-dev
          libx11-dev fluid libgtest-dev libbenchmark-dev xvfb xauth xfonts-base xdotool x11-utils faketime python3)
declare -A installed=()
while read -r p status; do
    [ "$status" != "install ok installed" ] || installed[$p]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Ninja: its check that nothing is out of date takes a few milliseconds.
# A configured build re-runs CMake by itself when its lists change; one made
# with another generator is configured afresh.
if [ -f build/CMakeCache.txt ] && ! [ -f build/build.ninja ]; then
    rm -rf build/CMakeCache.txt build/CMakeFiles
fi
if [ ${#missing[@]} -gt 0 ] || ! [ -f build/build.ninja ] || ! [ -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Ninja itself, without CMake's wrapper: a build with nothing to do ends at once.
ninja -C build "$@"
