#!/usr/bin/env bash
# Re-renders every picture from its SVG source with ImageMagick's own SVG
# renderer (MSVG), so no other SVG library is needed.
#
# Needs: imagemagick, librsvg2-bin (icon sizes), fonts-dejavu-core (the SVG text uses
# "DejaVu Sans", bold). The Repeat button's caption is written by the program, not drawn here.
# Run from anywhere:  bash resources/make-art.sh
#
# Note: MSVG puts pixel centres on whole coordinates, so a rect covers
# width+1 pixels; the button bevels are drawn with that in mind.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
sample="$here/../sample"

# PNG with alpha, no timestamps or other metadata (repeatable output)
png() { # SVG PNG
    convert -background none "MSVG:$1" -strip \
        -define png:exclude-chunk=date,time "PNG32:$2"
}

png "$here/icons/wordlark.svg" "$here/icons/wordlark.png"

for name in about repeat repeat-pressed ok cancel yes no exclamation question; do
    png "$here/pictures/$name.svg" "$here/pictures/$name.png"
done

# Sample background: a 24-bit Windows bitmap (BMP3, no alpha)
mkdir -p "$sample"
convert "MSVG:$here/pictures/background.svg" -background white -flatten \
    -alpha off -type TrueColor "BMP3:$sample/wordlark.bmp"

# The desktop's icon sizes, installed under share/icons/hicolor. Scaled up, MSVG's
# whole-pixel rectangles show, so these are drawn by librsvg (librsvg2-bin).
for size in 16 24 32 48 64 128 256; do
    mkdir -p "$here/icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$here/icons/wordlark.svg" \
        -o "$here/icons/hicolor/${size}x${size}/apps/org.wordlark.Wordlark.png"
done

# Sizes check
check() { # FILE W H
    local got
    got=$(identify -format '%wx%h' "$1")
    [ "$got" = "$2x$3" ] || { echo "error: $1 is $got, expected $2x$3" >&2; exit 1; }
}
check "$here/icons/wordlark.png" 64 64
check "$here/pictures/about.png" 106 107
check "$here/pictures/repeat.png" 54 38
check "$here/pictures/repeat-pressed.png" 54 38
for n in ok cancel yes no; do check "$here/pictures/$n.png" 16 16; done
for n in exclamation question; do check "$here/pictures/$n.png" 32 32; done
check "$sample/wordlark.bmp" 420 380
for size in 16 24 32 48 64 128 256; do
    check "$here/icons/hicolor/${size}x${size}/apps/org.wordlark.Wordlark.png" "$size" "$size"
done
echo "pictures rendered"
