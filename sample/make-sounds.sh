#!/usr/bin/env bash
# Re-makes every sound in sample/sounds/ from scratch.
#
# Needs: espeak-ng, sox (Debian: apt-get install espeak-ng sox).
# Run from anywhere:  bash sample/make-sounds.sh
#
# Speech is spoken by espeak-ng, then shaped with sox:
#   leading/trailing silence trimmed, normalised to -3 dBFS, 5 ms fades.
# Output is RIFF WAV PCM. Most files are 16-bit mono 22050 Hz; a few word
# files use other formats on purpose so the program's WAV loader meets
# every format it supports:
#   8-bit  mono   11025 Hz : the words listed in EIGHT_BIT below
#   16-bit stereo 44100 Hz : the words listed in STEREO below
#
# Word files are named from the word: remove its first space only, keep the
# first 8 characters, keep letter case, add ".wav"
# (cat -> cat.wav, ice cream -> icecream.wav, chocolate -> chocolat.wav).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
lists="$here/lists"
out="$here/sounds"
mkdir -p "$out"

# no dither, repeatable random: identical output on every run
export SOX_OPTS="-D -R"

VOICE=(-v en-us -s 140 -p 55)
EIGHT_BIT=(cat egg go)
STEREO=(jump banana)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Target formats (sox output options). -D: no dither, so runs are repeatable.
FMT_STD=(-D -r 22050 -b 16 -c 1 -e signed-integer)
FMT_8=(-D -r 11025 -b 8 -c 1 -e unsigned-integer)
FMT_ST=(-D -r 44100 -b 16 -c 2 -e signed-integer)

# shape IN OUT FORMAT...: trim silence at both ends, normalise, fade.
shape() {
    local in=$1 outf=$2
    shift 2
    sox "$in" "$tmp/trimmed.wav" \
        silence 1 0.002 0.2% reverse silence 1 0.002 0.2% reverse
    sox "$tmp/trimmed.wav" "$@" -t wavpcm "$outf" \
        norm -3 fade t 0.005 -0 0.005
}

# say TEXT OUT [FORMAT...]
say() {
    local text=$1 outf=$2
    shift 2
    local fmt=("$@")
    [ ${#fmt[@]} -eq 0 ] && fmt=("${FMT_STD[@]}")
    espeak-ng "${VOICE[@]}" -w "$tmp/raw.wav" "$text"
    shape "$tmp/raw.wav" "$outf" "${fmt[@]}"
}

# wavename WORD: the file name rule.
wavename() {
    local w=$1
    w=${w/ /}          # first space only
    printf '%s.wav' "${w:0:8}"
}

contains() {
    local x=$1
    shift
    local e
    for e in "$@"; do [ "$e" = "$x" ] && return 0; done
    return 1
}

# --- fixed phrases -------------------------------------------------------
say "The word is" "$out/wordis.wav"

praise=("Great job!" "Well done!" "Excellent!" "You got it!" "Super speller!"
        "Fantastic!" "That's right!" "Brilliant!" "Way to go!" "Perfect!")
for i in "${!praise[@]}"; do
    say "${praise[$i]}" "$out/right$i.wav"
done

wrong=("Try again." "Almost! Have another go." "Not quite, try once more."
       "Good try, have another go." "Keep going, you can do it.")
for i in "${!wrong[@]}"; do
    say "${wrong[$i]}" "$out/wrong$i.wav"
done

say "Goodbye! See you next time." "$out/exit.wav"

# --- synthesised: fanfare ------------------------------------------------
# brass-like note: sawtooth + a little square, low-passed, soft attack/release
note() { # FREQ SECONDS OUT
    sox -r 22050 -c 2 -n -b 16 -c 1 "$3" synth "$2" sawtooth "$1" square "$1" \
        remix 1v0.7,2v0.3 lowpass 2200 fade t 0.02 -0 0.06 gain -6
}
note 392.00 0.13 "$tmp/n1.wav"   # G4
note 523.25 0.13 "$tmp/n2.wav"   # C5
note 659.25 0.13 "$tmp/n3.wav"   # E5
sox -r 22050 -c 3 -n -b 16 "$tmp/chord.wav" \
    synth 0.8 sawtooth 523.25 sawtooth 659.25 sawtooth 783.99
sox "$tmp/chord.wav" -c 1 "$tmp/chord1.wav" remix - lowpass 2400 \
    fade t 0.03 -0 0.45 gain -6
sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/chord1.wav" "$tmp/fan.wav"
sox "$tmp/fan.wav" "${FMT_STD[@]}" -t wavpcm "$out/tada.wav" \
    norm -3 fade t 0.005 -0 0.005

# --- startup: chime + welcome -------------------------------------------
bell() { # FREQ OCTAVE-ABOVE OUT
    sox -r 22050 -c 2 -n -b 16 -c 1 "$3" synth 0.7 sine "$1" sine "$2" \
        remix 1v0.8,2v0.2 fade q 0.005 -0 0.65 gain -6
}
bell 783.99 1567.98 "$tmp/b1.wav"    # G5
bell 1046.50 2093.00 "$tmp/b2.wav"   # C6
sox "$tmp/b2.wav" "$tmp/b2d.wav" pad 0.22
sox -m "$tmp/b1.wav" "$tmp/b2d.wav" "$tmp/chime.wav"
sox -r 22050 -c 1 -n -b 16 "$tmp/gap.wav" trim 0 0.05
espeak-ng "${VOICE[@]}" -w "$tmp/welcome.wav" "Welcome to Wordlark!"
sox "$tmp/welcome.wav" -r 22050 -c 1 "$tmp/welcome1.wav" \
    silence 1 0.002 0.2% reverse silence 1 0.002 0.2% reverse norm -3
sox "$tmp/chime.wav" "$tmp/gap.wav" "$tmp/welcome1.wav" "$tmp/start.wav"
sox "$tmp/start.wav" "${FMT_STD[@]}" -t wavpcm "$out/startup.wav" \
    norm -3 fade t 0.005 -0 0.005

# --- one recording per listed word --------------------------------------
declare -A seen=()
for lst in "$lists"/*.lst; do
    while IFS= read -r word || [ -n "$word" ]; do
        word=${word%$'\r'}
        [ -z "$word" ] && continue
        name=$(wavename "$word")
        if [ -n "${seen[$name]:-}" ] && [ "${seen[$name]}" != "$word" ]; then
            echo "error: '$word' and '${seen[$name]}' both map to $name" >&2
            exit 1
        fi
        seen[$name]=$word
        if contains "$word" "${EIGHT_BIT[@]}"; then
            say "$word" "$out/$name" "${FMT_8[@]}"
        elif contains "$word" "${STEREO[@]}"; then
            say "$word" "$out/$name" "${FMT_ST[@]}"
        else
            say "$word" "$out/$name"
        fi
    done < "$lst"
done

echo "made $(ls "$out"/*.wav | wc -l) sounds in $out"
