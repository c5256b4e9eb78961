#!/usr/bin/env bash
# Installs a Wordlark package into a fresh, minimal Debian 12 made with debootstrap, as a
# parent's new machine would have it, and starts the installed program there the desktop
# entry's way (off screen, for a few seconds). Needs root, debootstrap and the network to
# Debian's mirror; takes a few minutes, so CI does not run it.
#
#     sudo bash scripts/try-deb.sh build-release/wordlark_1.0_amd64.deb
set -euo pipefail
deb="$(realpath "${1:?usage: try-deb.sh PACKAGE.deb}")"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
root="$(mktemp -d /tmp/wordlark-fresh.XXXXXX)"
# The root of a system: everyone may enter it.
chmod 755 "$root"
mounted=()
cleanup() {
    local m
    for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" || true; done
    # Nothing may still be mounted below the tree before it goes.
    if ! grep -q " $root/" /proc/mounts; then
        rm -rf --one-file-system "$root"
    else
        echo "try-deb: $root still has mounts; left in place" >&2
    fi
}
trap cleanup EXIT

echo "try-deb: a minimal Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
in_root apt-get update -q >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" \
    >"$root/tmp/install.log" 2>&1 || { tail -30 "$root/tmp/install.log"; exit 1; }
echo "try-deb: installed; $(grep -c '^Setting up' "$root/tmp/install.log") packages set up"
in_root wordlark --version
in_root useradd -m parent
# The menu's command, off screen: it should seed the folder and keep running.
status=0
chroot "$root" su - parent -c 'cd && QT_QPA_PLATFORM=offscreen timeout 8 wordlark --user-data' \
    >"$root/tmp/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "try-deb: the program ended with status $status:"; cat "$root/tmp/run.log"; exit 1; }
echo "try-deb: ran for 8 s; its folder holds:"
(cd "$root/home/parent/.local/share/wordlark" && find . -maxdepth 1 | sort | tr '\n' ' ' && echo &&
    sed -n '1p' wordlark.ini && ls lists)
echo "try-deb: printed: $(tr '\n' '|' <"$root/tmp/run.log")"
