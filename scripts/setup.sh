#!/usr/bin/env bash
# Installs the Debian packages that are missing, then builds into build/.
# With target names, builds only those (the receiver's start builds what it runs).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config libfltk1.3-dev libsdl2-dev libsndfile1-dev libespeak-ng-dev
          libx11-dev fluid libgtest-dev libbenchmark-dev xvfb xauth xfonts-base xdotool x11-utils faketime python3
          util-linux)
declare -A installed=()
while read -r p status; do
    [ "$status" != "install ok installed" ] || installed[$p]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
# Installed with apt-get: by root itself, by anyone else through sudo.
cannot_install() {
    echo "scripts/setup.sh: these Debian packages are missing and could not be installed: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
}
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || cannot_install
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || cannot_install
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        || cannot_install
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
