#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Quiet when all are there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache lld
    # an lld that packs the debug libraries' relative relocations (lld 14 cannot)
    lld-16
    libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev libcurl4-openssl-dev
    # the local game server peer: HTTPS on the loopback address
    libcpp-httplib-dev libssl-dev
    nlohmann-json3-dev libpugixml-dev libtsl-ordered-map-dev libglm-dev libcli11-dev libfmt-dev
    libbullet-dev librecast-dev
    libsndfile1-dev
    # the window, its input and sound out; fonts and their metrics; PNG files; a display for the
    # window's tests on machines without one
    libsdl2-dev libfreetype-dev fonts-dejavu-core libpng-dev xvfb xauth
    # local notifications shown on the desktop (the session bus's notification service)
    libnotify-dev
    # the interface's pictures: tools/gen_atlases.py draws them with cairo
    python3-cairo
    # fuzzing (clang with libFuzzer) and the message benchmark's protobuf baseline
    clang libclang-rt-dev libprotobuf-dev protobuf-compiler
)
# Extra packages named by the caller (the fuzz and benchmark tooling asks for its own).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: run as root or install sudo so they can be installed with apt-get" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { "${sudo[@]}" apt-get update -q && "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "setup: apt-get could not install: ${missing[*]}" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
