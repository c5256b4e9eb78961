#!/usr/bin/env bash
# Runs CI's command on a fresh, minimal Debian 12 made with debootstrap, as a new machine
# would have it: nothing installed but what scripts/install-deps.sh installs. The root gets
# a /proc of its own and a /dev of a few device nodes made here (the machine's /dev is
# never bound into it), and a fresh clone of one commit. Needs root, debootstrap and
# Debian's mirror; takes long, so CI does not run it.
#
#     sudo bash scripts/try-ci-debootstrap.sh [--quick] [--keep] [COMMIT]
#
#     --quick   only scripts/test.sh (install, build, every test), not the whole .ci/run
#     --keep    keep the root's packages for the next try (build-debian12/base.tar)
#
# FUZZ_SECONDS is passed on. The root lies in build-debian12/ and is removed at the end,
# after everything mounted in it has been unmounted.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
quick=
keep=
commit=HEAD
while [ $# -gt 0 ]; do
    case "$1" in
    --quick) quick=1 ;;
    --keep) keep=1 ;;
    -*)
        echo "usage: try-ci-debootstrap.sh [--quick] [--keep] [COMMIT]" >&2
        exit 2
        ;;
    *) commit="$1" ;;
    esac
    shift
done
[ "$(id -u)" -eq 0 ] || { echo "try-ci-debootstrap: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "try-ci-debootstrap: apt-get install debootstrap" >&2; exit 2; }
commit="$(git -C "$repo" rev-parse --verify "$commit^{commit}")"

# The mirror this machine's apt uses for Debian itself.
mirror="${DEBIAN_MIRROR:-}"
if [ -z "$mirror" ]; then
    mirror="$({ cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) { print $i; exit } }')"
fi
if [ -z "$mirror" ]; then
    mirror="$({ cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } |
        awk '$1 == "URIs:" && $2 !~ /security/ && $2 ~ /debian/ { print $2; exit }')"
fi
mirror="${mirror:-http://deb.debian.org/debian}"

work="$repo/build-debian12"
root="$work/root"
base="$work/base.tar"
mkdir -p "$work"
log="$work/try.log"
: >"$log"

mounted=() # innermost last
unmount_all() {
    local i m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        m="${mounted[i]}"
        umount "$m" 2>/dev/null || umount -l "$m" || true
    done
    mounted=()
    # A mount the tests made and did not undo (a FUSE mount, say) goes as well.
    if [ -d "$root" ]; then
        awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r |
            while read -r m; do umount "$m" 2>/dev/null || umount -l "$m" || true; done
    fi
}
remove_root() {
    [ -d "$root" ] || return 0
    unmount_all
    # Nothing may still be mounted below the tree before it goes.
    if awk -v r="$root" '$2 == r || index($2, r "/") == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        echo "try-ci-debootstrap: $root still has mounts; left in place" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}
trap 'remove_root' EXIT
trap 'exit 130' INT TERM

stamp() { date -u +%H:%M:%S; }
elapsed() { echo "$(($(date +%s) - $1)) s"; }

remove_root
mkdir -p "$root"
# The root of a system: everyone may enter it.
chmod 755 "$root"
start=$(date +%s)
if [ -f "$base" ]; then
    echo "$(stamp) try-ci-debootstrap: a minimal Debian 12 from $base"
    tar -C "$root" -xf "$base"
else
    echo "$(stamp) try-ci-debootstrap: a minimal Debian 12 from $mirror into $root"
    if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >>"$log" 2>&1; then
        tail -20 "$log"
        exit 1
    fi
    if [ -n "$keep" ]; then
        tar -C "$root" -cf "$base" .
    fi
fi
echo "$(stamp) try-ci-debootstrap: root made in $(elapsed "$start")"

# apt in the root reads the same sources as this machine's (Debian's only).
rm -f "$root/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q debian "$f" && ! grep -qE 'nodesource|google' "$f" && cp "$f" "$root$f"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The root shares this machine's network: a server a package installs there must not start
# (Debian's openssh-server would take the machine's port 22).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# The root a mount of its own, kept from the machine's mounts, so that a test's private
# mount namespace (unshare --mount) works in it as on a machine of its own.
mount --bind "$root" "$root" && mounted+=("$root")
mount --make-private "$root"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
# A /dev of its own: a tmpfs with the nodes programs expect, a pseudo-terminal instance of
# its own and a tmpfs for shared memory. /dev/fuse lets the shared-folder test mount.
mount -t tmpfs -o mode=755,nosuid devtmp "$root/dev" && mounted+=("$root/dev")
node() { mknod -m "$1" "$root/dev/$2" c "$3" "$4"; }
node 666 null 1 3
node 666 zero 1 5
node 666 full 1 7
node 666 random 1 8
node 666 urandom 1 9
node 666 tty 5 0
node 666 fuse 10 229
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts" && mounted+=("$root/dev/pts")
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm" && mounted+=("$root/dev/shm")
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"

# A fresh clone of the commit, as CI makes one; git comes with install-deps.sh, not here.
mkdir -p "$root/ci"
git clone -q --no-local "$repo" "$root/ci/wordlark"
git -C "$root/ci/wordlark" checkout -q --detach "$commit"

if [ -n "$quick" ]; then
    what="scripts/test.sh"
    command="bash scripts/test.sh"
else
    what=".ci/run"
    command="bash .ci/run"
fi
echo "$(stamp) try-ci-debootstrap: $what of $(git -C "$repo" log -1 --format='%h %s' "$commit" | cut -c1-70)"
in_root() {
    chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 CI=true ${FUZZ_SECONDS:+FUZZ_SECONDS="$FUZZ_SECONDS"} \
        bash -c "cd /ci/wordlark && $1" </dev/null >>"$log" 2>&1
}
start=$(date +%s)
status=0
# The packages come over the network; then the run gets a network of its own with only
# loopback, as a machine of its own has: sharing this machine's would share its abstract
# sockets, and an Xvfb in the root would take a display number that one outside holds.
in_root "bash scripts/install-deps.sh" || status=$?
echo "$(stamp) try-ci-debootstrap: install-deps.sh ended with status $status after $(elapsed "$start")"
if [ "$status" -eq 0 ]; then
    export -f in_root
    export root log FUZZ_SECONDS
    unshare --net bash -c 'ip link set lo up && in_root "$1"' bash "$command" || status=$?
fi
echo "$(stamp) try-ci-debootstrap: $what ended with status $status after $(elapsed "$start"); its output: $log"
grep -E '^[0-9]+% tests passed|tests failed|^\s+[0-9]+ - |\(Failed\)|\(SKIPPED\)|Not Run' "$log" | tail -40 || true
[ "$status" -eq 0 ] || tail -40 "$log"
exit "$status"
