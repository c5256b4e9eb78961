#!/usr/bin/env bash
# Checks the main window under a real window manager: with the picture off or
# missing the whole frame is 424x465, with the picture on the client area below
# the menu bar is the picture, and in every case the frame is centred on the screen.
#
#     bash tests/e2e/session.sh bash tests/e2e/mainwindow_frame.sh path/to/wordlark
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
[ $# -eq 1 ] || {
    echo "usage: $0 path/to/wordlark" >&2
    exit 2
}
wordlark="$(realpath "$1")"
: "${DISPLAY:?run this inside tests/e2e/session.sh}"

work="$(mktemp -d /tmp/wordlark-frame.XXXXXX)"
pid=""
stop() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=""
    fi
}
trap 'stop; rm -rf --one-file-system "$work"' EXIT

read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}')
read -r picture_w picture_h < <(identify -format '%w %h\n' "$root/sample/wordlark.bmp")
echo "screen ${screen_w}x${screen_h}, picture ${picture_w}x${picture_h}"

# Prints "x y width height" of a window's outer edge, border included.
geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /^  Width:/ {w=$2} /^  Height:/ {h=$2} /Border width:/ {b=$3}
        END {print x - b, y - b, w + 2*b, h + 2*b}'
}

# The window manager's frame: the ancestor of the client that is a child of the root.
frame_of() {
    local window=$1 tree
    while tree=$(xwininfo -tree -id "$window"); do
        if grep -q 'Parent window id:.*(the root window)' <<<"$tree"; then
            echo "$window"
            return 0
        fi
        window=$(awk '/Parent window id:/ {print $4; exit}' <<<"$tree")
    done
    return 1
}

# Prints the id of the visible window named exactly $1, waiting up to 20 s for it. A
# search can fail when a window closes under it, so it is tried again until the deadline.
find_window() {
    local deadline=$((SECONDS + 20)) found
    while :; do
        found=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null |
            head -n1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "no window named '$1' appeared" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Starts Wordlark in a fresh copy of the sample; sets pid, and client to its main window.
start() {
    local bitmap=$1 picture=$2 dir="$work/$3"
    cp -r "$root/sample" "$dir"
    sed -i -e "s/^BitmapOption=.*/BitmapOption=$bitmap/" -e 's/^StartupWave=.*/StartupWave=0/' \
        -e 's/^ExitWave=.*/ExitWave=0/' "$dir/wordlark.ini"
    [ "$picture" = yes ] || rm "$dir/wordlark.bmp"
    (cd "$dir" && exec "$wordlark") >"$dir/wordlark.out" 2>&1 &
    pid=$!
    if [ "$bitmap" = 1 ] && [ "$picture" = no ]; then
        # The missing picture is reported before the main window opens.
        local box
        box=$(find_window 'FILE ERROR')
        xdotool windowactivate --sync "$box" key Return
    fi
    client=$(find_window Wordlark)
}

failures=0
client=""
# Why the picture is not what the client area shows below the menu bar, if it is not.
picture_fault() {
    local cw=$1 ch=$2 below=$(($2 - picture_h)) differing
    [ "$cw" -eq "$picture_w" ] || echo -n " client width $cw, not $picture_w;"
    if [ "$below" -le 0 ]; then
        echo -n " client height $ch leaves no room for a menu bar above the picture;"
        return
    fi
    # The rows below the menu bar must be the picture, pixel for pixel.
    if ! import -window "$client" "$work/client.png" ||
        ! convert "$work/client.png" -crop "${picture_w}x${picture_h}+0+$below" +repage \
            "$work/below-menu.png"; then
        echo -n " the client area could not be captured;"
        return
    fi
    differing=$(compare -metric AE "$work/below-menu.png" "$root/sample/wordlark.bmp" null: 2>&1 ||
        true)
    [ "$differing" = 0 ] || echo -n " $differing pixels below the menu bar differ from the picture;"
}

# Waits up to 10 s for the window to be laid out as expected, then reports.
check() {
    local name=$1 bitmap=$2 picture=$3
    local frame client_geometry frame_geometry ok=no why=""
    local cx=0 cy=0 cw=0 ch=0 fx=0 fy=0 fw=0 fh=0
    start "$bitmap" "$picture" "$name"
    local deadline=$((SECONDS + 10))
    while :; do
        # The window manager may be reparenting the window just now: then it is read again.
        if frame=$(frame_of "$client" 2>/dev/null) &&
            client_geometry=$(geometry "$client" 2>/dev/null) &&
            frame_geometry=$(geometry "$frame" 2>/dev/null); then
            read -r cx cy cw ch <<<"$client_geometry"
            read -r fx fy fw fh <<<"$frame_geometry"
            why=""
            if [ "$bitmap" = 1 ] && [ "$picture" = yes ]; then
                why+=$(picture_fault "$cw" "$ch")
            elif [ "$fw" -ne 424 ] || [ "$fh" -ne 465 ]; then
                why+=" frame ${fw}x${fh}, not 424x465;"
            fi
            local dx=$((2 * fx + fw - screen_w)) dy=$((2 * fy + fh - screen_h))
            [ "${dx#-}" -le 1 ] || why+=" frame x $fx is off centre;"
            [ "${dy#-}" -le 1 ] || why+=" frame y $fy is off centre;"
        else
            why=" the window could not be read;"
        fi
        if [ -z "$why" ]; then
            ok=yes
            break
        fi
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    echo "$name: frame ${fw}x${fh}+${fx}+${fy}, client ${cw}x${ch}+${cx}+${cy}," \
        "centred would be +$(((screen_w - fw) / 2))+$(((screen_h - fh) / 2))"
    if [ "$ok" = yes ]; then
        echo "$name: ok"
    else
        echo "$name: FAILED:$why"
        if import -window root "/tmp/wordlark-frame-$name.png"; then
            echo "$name: screenshot in /tmp/wordlark-frame-$name.png"
        fi
        failures=$((failures + 1))
    fi
    stop
}

check "picture-off" 0 yes
check "picture-missing" 1 no
check "picture-on" 1 yes

if [ "$failures" -ne 0 ]; then
    echo "mainwindow_frame: $failures of 3 failed"
    exit 1
fi
echo "mainwindow_frame: all passed"
