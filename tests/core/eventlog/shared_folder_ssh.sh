#!/usr/bin/env bash
# Two computers, one shared folder: the folder is served by an SSH server of the test's
# own (its own configuration, host key and client key, a free port on 127.0.0.1) and
# mounted with sshfs twice, once for the computer "alpha" and once for "beta". Each
# Wordlark runs as on a computer of its own: its own host name (unshare --uts), and its
# own machine id and boot id, bound over the machine's in a mount namespace of its own,
# since Qt's lock tells computers apart by these. Both append scores and reset the log
# at once; no score is lost, no line torn. A lock left by the other computer is taken
# over only once it is stale: no process on another computer can be asked whether it is
# alive, so a fresh one blocks and only age frees it.
#
#     shared_folder_ssh.sh WRITER     (WRITER: the sharedfolder_writer program)
#
# Ends with 77 (skipped) when this machine cannot mount with FUSE or lacks the tools.
# The system's and root's SSH files are never read or written.
set -euo pipefail
writer="$(realpath "${1:?usage: shared_folder_ssh.sh WRITER}")"
skip() {
    echo "SKIPPED: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "needs root to run each Wordlark under a host name of its own"
sshd=/usr/sbin/sshd
[ -x "$sshd" ] || skip "no $sshd (scripts/install-deps.sh installs openssh-server)"
for tool in ssh ssh-keygen sshfs unshare hostname; do
    command -v "$tool" >/dev/null || skip "no $tool (scripts/install-deps.sh installs it)"
done
fusermount=$(command -v fusermount3 || command -v fusermount || true)
[ -n "$fusermount" ] || skip "no fusermount (scripts/install-deps.sh installs fuse3)"
if ! { exec 3<>/dev/fuse; } 2>/dev/null; then
    skip "/dev/fuse cannot be opened here, so sshfs cannot mount"
fi
exec 3>&-
unshare --uts --mount true 2>/dev/null || skip "unshare --uts --mount is refused here"

work="$(mktemp -d /tmp/wordlark-shared.XXXXXX)"
shared="$work/shared"
mounts=()
writers=()
sshd_pid=
cleanup() {
    local m p
    for p in "${writers[@]}"; do
        kill -KILL "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    for m in "${mounts[@]}"; do
        "$fusermount" -u "$m" 2>/dev/null || "$fusermount" -uz "$m" || true
    done
    if [ -n "$sshd_pid" ]; then
        kill "$sshd_pid" 2>/dev/null || true
        wait "$sshd_pid" 2>/dev/null || true
    fi
    # Nothing may still be mounted below the folder before it goes.
    if awk -v w="$work/" 'index($2, w) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        echo "shared_folder_ssh: $work still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

mkdir -p "$shared" "$work/alpha" "$work/beta"
chmod 700 "$work"
ssh-keygen -q -t ed25519 -N '' -C wordlark-test-host -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -C wordlark-test-client -f "$work/client_key"
cp "$work/client_key.pub" "$work/authorized_keys"
# sshd refuses to start without its privilege-separation folder, which Debian's service
# makes at boot.
mkdir -p /run/sshd

# A free port: sshd says so when it is listening, or ends when the port is taken.
sshd_answered() {
    grep -q "Server listening" "$work/sshd.log" || ! kill -0 "$sshd_pid" 2>/dev/null
}
port=
for _ in $(seq 20); do
    candidate=$((20000 + RANDOM % 40000))
    cat >"$work/sshd_config" <<EOF
ListenAddress 127.0.0.1:$candidate
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PidFile none
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
EOF
    : >"$work/sshd.log"
    "$sshd" -D -e -f "$work/sshd_config" 2>"$work/sshd.log" </dev/null &
    sshd_pid=$!
    if wait_for 10 sshd_answered && grep -q "Server listening" "$work/sshd.log"; then
        port=$candidate
        break
    fi
    kill "$sshd_pid" 2>/dev/null || true
    wait "$sshd_pid" 2>/dev/null || true
    sshd_pid=
done
if [ -z "$port" ]; then
    cat "$work/sshd.log"
    echo "FAILED: the test's SSH server did not start"
    exit 1
fi

# The client knows the server's key beforehand and reads no file of the system's or root's.
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$work/host_key.pub")" >"$work/known_hosts"
cat >"$work/ssh_config" <<EOF
Host shared
    HostName 127.0.0.1
    Port $port
    User $(id -un)
    IdentityFile $work/client_key
    IdentitiesOnly yes
    UserKnownHostsFile $work/known_hosts
    GlobalKnownHostsFile /dev/null
    StrictHostKeyChecking yes
    BatchMode yes
EOF
for computer in alpha beta; do
    # As a parent mounts a shared folder: sshfs's own caching as it comes.
    if ! sshfs -F "$work/ssh_config" "shared:$shared" "$work/$computer" </dev/null 2>"$work/sshfs.log"; then
        cat "$work/sshfs.log" "$work/sshd.log"
        echo "FAILED: sshfs could not mount the shared folder"
        exit 1
    fi
    mounts+=("$work/$computer")
done

# Each computer's identity, as Qt reads it.
for computer in alpha beta; do
    mkdir "$work/$computer.id"
    tr -d - </proc/sys/kernel/random/uuid >"$work/$computer.id/machine-id"
    cat /proc/sys/kernel/random/uuid >"$work/$computer.id/boot_id"
done

# Runs the writer as a Wordlark on computer $1, in the place of the calling (sub)shell, so
# that a job's process is the writer itself. The bound ids end with its mount namespace.
on() {
    local computer=$1
    shift
    exec unshare --uts --mount sh -c '
        hostname "$1" || exit
        for f in /etc/machine-id /var/lib/dbus/machine-id; do
            [ ! -e "$f" ] || mount --bind "$2/machine-id" "$f" || exit
        done
        mount --bind "$2/boot_id" /proc/sys/kernel/random/boot_id || exit
        shift 2
        exec "$@"' sh "$computer" "$work/$computer.id" "$writer" "$@"
}

# The entries of the shared log, one per line: TAG NUMBER. Every line must be a whole entry.
entries() {
    awk -v file="$1" '
        /^Sam [AB][0-9][0-9][0-9][0-9] [0-9]+ 3\/7\/1995  ?9:05a\.m\.\r$/ {
            tag = substr($2, 1, 1); n = substr($2, 2) + 0
            if ($3 != n % 101) { print "wrong score: " $0 > "/dev/stderr"; bad = 1 }
            print tag, n; next
        }
        { printf "torn line %d in %s: %s\n", NR, file, $0 > "/dev/stderr"; bad = 1 }
        END { exit bad }' "$1"
}

# Each computer's scores present run without a gap up to its last one: a reset takes the
# oldest lines, so a gap is a score lost, and so is a missing last score once some remain.
check_scores() { # log count expected-total
    local log=$1 count=$2 total=$3 list tag gap
    if ! entries "$log" >"$work/entries"; then
        fail "the log holds a torn line"
        return
    fi
    for tag in A B; do
        list=$(awk -v t="$tag" '$1 == t { print $2 }' "$work/entries")
        [ -n "$list" ] || continue
        gap=$(awk -v last="$count" '
            NR > 1 && $1 != prev + 1 { print "after score " prev " comes " $1; exit }
            { prev = $1 }
            END { if (prev != last) print "the last score is " prev ", not " last }' <<<"$list")
        [ -z "$gap" ] || fail "scores of computer $tag lost: $gap"
    done
    if [ -n "$total" ] && [ "$(wc -l <"$work/entries")" -ne "$total" ]; then
        fail "the log holds $(wc -l <"$work/entries") scores, not $total"
    fi
}

# Nothing left behind in the folder but the logs named: no lock, no temporary file.
check_leftovers() { # log...
    local left
    left=$(cd "$shared" && find . -mindepth 1 -printf '%P\n' | grep -vxF "$(printf '%s\n' "$@")" |
        tr '\n' ' ' || true)
    [ -z "$left" ] || fail "left behind in the shared folder: $left"
}

# Both computers append scores and reset the log at once, started together.
# A log of a name not used before, so that neither mount has seen it.
both_at_once() { # log count every keep
    local log=$1 count=$2 every=$3 keep=$4 pa pb sa=0 sb=0
    mkfifo "$work/go.alpha" "$work/go.beta"
    (on alpha mixed "$work/alpha/$log" A "$count" "$every" "$keep" <"$work/go.alpha") &
    pa=$!
    (on beta mixed "$work/beta/$log" B "$count" "$every" "$keep" <"$work/go.beta") &
    pb=$!
    writers+=("$pa" "$pb")
    exec 4>"$work/go.alpha" 5>"$work/go.beta"
    echo go >&4
    echo go >&5
    exec 4>&- 5>&-
    rm -f "$work/go.alpha" "$work/go.beta"
    wait "$pa" || sa=$?
    wait "$pb" || sb=$?
    [ "$sa" -eq 0 ] || fail "alpha's Wordlark ended with $sa"
    [ "$sb" -eq 0 ] || fail "beta's Wordlark ended with $sb"
}

echo "== both append $((2 * 150)) scores, each resetting after every 10th and keeping all"
both_at_once Ann.log 150 10 1000000
check_scores "$shared/Ann.log" 150 300
check_leftovers Ann.log

echo "== both append 150 scores, each resetting after every 10th to the newest 15"
both_at_once Bob.log 150 10 15
check_scores "$shared/Bob.log" 150 ""
check_leftovers Ann.log Bob.log

echo "== a lock left by the other computer"
: >"$shared/Cid.log"
(on alpha hold "$work/alpha/Cid.log" >"$work/held") &
holder=$!
writers+=("$holder")
if ! wait_for 20 grep -qs held "$work/held"; then
    fail "alpha's Wordlark did not take the lock"
fi
# Gone without letting go, as when its computer loses power.
kill -KILL "$holder" 2>/dev/null || true
wait "$holder" 2>/dev/null || true
lock="$shared/Cid.log.lock"
if [ ! -f "$lock" ] || ! grep -qx alpha "$lock"; then
    fail "no lock of alpha's was left: $(tr '\n' ' ' <"$lock" 2>/dev/null || echo none)"
fi
# The table: the lock's age as beta sees it, whether beta may take it over.
for row in "fresh:blocks" "20 seconds ago:blocks" "1 minute ago:taken"; do
    age=${row%%:*}
    expected=${row#*:}
    echo "-- alpha's lock, $age: beta's score $expected"
    # Aged through beta's own mount, so beta's view of the lock agrees with the server.
    [ "$age" = fresh ] || touch -d "$age" "$work/beta/Cid.log.lock"
    status=0
    (on beta append "$work/beta/Cid.log" B 1500) || status=$?
    case "$expected:$status" in
    blocks:3)
        [ ! -s "$shared/Cid.log" ] || fail "beta wrote past alpha's $age lock"
        [ -f "$lock" ] || fail "beta removed alpha's $age lock"
        ;;
    taken:0)
        check_scores "$shared/Cid.log" 1 1
        check_leftovers Ann.log Bob.log Cid.log
        ;;
    *) fail "alpha's lock, $age: beta's Wordlark ended with $status" ;;
    esac
done

if [ "$failures" -ne 0 ]; then
    echo "shared_folder_ssh: $failures failure(s)"
    exit 1
fi
echo "shared_folder_ssh: passed"
