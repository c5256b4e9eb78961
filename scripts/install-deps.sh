#!/usr/bin/env bash
# Installs the Debian packages Wordlark needs to build, run and test.
set -euo pipefail
source "$(dirname "$0")/tools.sh"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    qt6-l10n-tools qt6-tools-dev
    libpulse-dev
    libespeak-ng-dev espeak-ng-data
    googletest libgtest-dev libbenchmark-dev
    pulseaudio pulseaudio-utils sox
    xvfb xauth imagemagick fonts-dejavu-core poppler-utils
    openbox xdotool x11-utils dbus at-spi2-core python3-pyatspi
    "${clang_packages[@]}"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
