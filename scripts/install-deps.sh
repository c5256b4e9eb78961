#!/usr/bin/env bash
# Installs the Debian packages Wordlark needs.
#
#     bash scripts/install-deps.sh           # to build, run and test (the default)
#     bash scripts/install-deps.sh --build   # to build and run only
set -euo pipefail
source "$(dirname "$0")/tools.sh"

# Building and running: the compiler, CMake, Ninja, Qt's translation tools, the libraries' development
# packages; Qt's own translations, so its file dialogs speak the user's language; the voice's
# data, so words with no recording are heard.
build_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libpulse-dev libxcb1-dev
    libespeak-ng-dev espeak-ng-data
)
# Testing and checking: the test frameworks, a sound server and a desktop of their own
# for the tests, a clock of their own (faketime) for the days a review spans, the tools
# that read back what the program made, and clang's tools; git for the file lists of the
# checks, file for cpack's package; an SSH server and sshfs for the test of two computers
# sharing one folder (Debian's openssh-server enables the system's SSH server when
# installed; the test runs one of its own).
test_packages=(
    googletest libgtest-dev libbenchmark-dev
    pulseaudio pulseaudio-utils sox
    xvfb xauth imagemagick fonts-dejavu-core poppler-utils
    openbox xdotool x11-utils dbus at-spi2-core python3-pyatspi
    faketime
    desktop-file-utils appstream
    git file
    openssh-server openssh-client sshfs fuse3
    "${clang_packages[@]}"
)

packages=("${build_packages[@]}")
case "${1:-}" in
--build) ;;
"") packages+=("${test_packages[@]}") ;;
*)
    echo "usage: install-deps.sh [--build]" >&2
    exit 2
    ;;
esac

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
