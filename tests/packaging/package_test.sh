#!/usr/bin/env bash
# Installs the built program into a temporary prefix and makes its Debian package, then
# checks what they hold: the desktop entry and metadata validate, the icon and sample
# are where the desktop entry and the program look, the installed program answers
# --help and --version with no display, and the package names what the program needs
# at run time and nothing it needs to be built.
#
#     bash tests/packaging/package_test.sh BUILD_DIR VERSION
set -uo pipefail
build="$(cd "${1:?usage: package_test.sh BUILD_DIR VERSION}" && pwd)"
version_wanted="${2:?usage: package_test.sh BUILD_DIR VERSION}"
out="$(mktemp -d /tmp/wordlark-package.XXXXXX)"
trap 'rm -rf --one-file-system "$out"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

prefix="$out/prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log" 2>&1 ||
    { echo "cmake --install failed:"; tail -20 "$out/install.log"; exit 1; }

# Every file the install must lay out.
expected=(
    bin/wordlark
    lib/wordlark/wordlark-qtprintsupport.so
    share/applications/org.wordlark.Wordlark.desktop
    share/metainfo/org.wordlark.Wordlark.metainfo.xml
    share/icons/hicolor/scalable/apps/org.wordlark.Wordlark.svg
    share/wordlark/sample/wordlark.ini
    share/wordlark/sample/wordlark.bmp
    share/wordlark/sample/lists/animals.lst
    share/wordlark/sample/sounds/wordis.wav
    share/wordlark/translations/wordlark_de.qm
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/org.wordlark.Wordlark.png")
done
missing=()
for f in "${expected[@]}"; do
    [ -f "$prefix/$f" ] || missing+=("$f")
done
[ ${#missing[@]} -eq 0 ] && pass "install lays out ${#expected[@]} expected files" ||
    fail "install is missing: ${missing[*]}"
# The demo child and the script that made the sounds stay in the source tree.
unwanted="$(cd "$prefix" && find . \( -name '*.log' -o -name '*.sh' -o -path '*/logs' \) | tr '\n' ' ')"
[ -z "$unwanted" ] && pass "no demo log or script installed" || fail "installed what a user must not get: $unwanted"
for size in 16 24 32 48 64 128 256; do
    got="$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/org.wordlark.Wordlark.png" 2>/dev/null)"
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

desktop="$prefix/share/applications/org.wordlark.Wordlark.desktop"
if msg="$(desktop-file-validate "$desktop" 2>&1)" && [ -z "$msg" ]; then
    pass "desktop-file-validate"
else
    fail "desktop-file-validate: $msg"
fi
grep -qx 'Exec=wordlark --user-data' "$desktop" && pass "the menu runs wordlark --user-data" ||
    fail "the desktop entry's command is $(grep '^Exec=' "$desktop")"
grep -qx 'Icon=org.wordlark.Wordlark' "$desktop" && pass "the entry names the installed icon" ||
    fail "the desktop entry's icon is $(grep '^Icon=' "$desktop")"
if msg="$(appstreamcli validate --no-net "$prefix/share/metainfo/org.wordlark.Wordlark.metainfo.xml" 2>&1)"; then
    pass "appstreamcli validate --no-net"
else
    fail "appstreamcli validate: $msg"
fi
metainfo="$prefix/share/metainfo/org.wordlark.Wordlark.metainfo.xml"
for want in '<id>org.wordlark.Wordlark</id>' '<metadata_license>CC0-1.0</metadata_license>' \
    '<project_license>GPL-3.0-or-later</project_license>' \
    '<launchable type="desktop-id">org.wordlark.Wordlark.desktop</launchable>'; do
    grep -qF "$want" "$metainfo" || fail "the metadata lacks $want"
done

# --help and --version with no display and no platform plugin to fall back on.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
if help="$(no_display "$prefix/bin/wordlark" --help 2>&1)" &&
    [[ "$help" == *--data-dir* && "$help" == *--user-data* ]]; then
    pass "--help with no display"
else
    fail "--help with no display printed: $help"
fi
# The installed translation, found from the installed program's own folder.
help_de="$(no_display -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de "$prefix/bin/wordlark" --help 2>&1)"
[[ "$help_de" == "Aufruf: wordlark [Optionen]"* ]] && pass "--help in German from the installed translation" ||
    fail "--help with LANGUAGE=de printed: $help_de"
version="$(no_display "$prefix/bin/wordlark" --version 2>&1)"
[ "$version" = "Wordlark $version_wanted" ] && pass "--version with no display: $version" ||
    fail "--version with no display printed '$version', not 'Wordlark $version_wanted'"

# The Debian package.
(cd "$out" && cpack -G DEB -B "$out/deb" --config "$build/CPackConfig.cmake") >"$out/cpack.log" 2>&1 ||
    { echo "cpack failed:"; tail -20 "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/deb/wordlark_*.deb 2>/dev/null | head -1)"
[ -n "$deb" ] || { echo "FAIL: cpack made no wordlark_*.deb"; exit 1; }
pass "cpack -G DEB made $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')"
missing=()
for f in "${expected[@]}"; do
    grep -qx "usr/$f" <<<"$contents" || missing+=("usr/$f")
done
[ ${#missing[@]} -eq 0 ] && pass "the package holds every installed file under /usr" ||
    fail "the package lacks: ${missing[*]}"
strays="$(grep -vE '^usr/(bin|lib/wordlark|share/(applications|metainfo|icons|wordlark|doc/wordlark))(/|$)' <<<"$contents" | grep -vE '^(usr/(lib|share(/doc)?)?/?)?$' || true)"
[ -z "$strays" ] && pass "nothing outside the program's own places" || fail "the package also holds: $(tr '\n' ' ' <<<"$strays")"

depends="$(dpkg-deb -f "$deb" Depends)"
# The package names alone, one a line.
depend_names="$(sed 's/([^)]*)//g; s/|/,/g' <<<"$depends" | tr ',' '\n' | tr -d ' ')"
# Computed from what the program and its module link, plus what is loaded when needed and
# Qt's own translations.
for want in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6 \
    libpulse0 libespeak-ng1 espeak-ng-data qt6-translations-l10n; do
    grep -qxF -- "$want" <<<"$depend_names" || fail "Depends lacks $want: $depends"
done
# Nothing that only building or testing needs.
for tool in -dev cmake ninja googletest gtest clang xvfb imagemagick sox pulseaudio-utils \
    qt6-l10n-tools xdotool openbox; do
    if grep -qF -- "$tool" <<<"$depends"; then fail "Depends names a build or test tool ($tool): $depends"; fi
done
pass "Depends: $depends"

# The dependencies resolve against this machine's package lists, as apt would on
# installing the file.
if [ -n "$(ls /var/lib/apt/lists/*_Packages* 2>/dev/null | head -1)" ]; then
    if msg="$(apt-get install --simulate --no-install-recommends "$deb" 2>&1)"; then
        pass "apt-get install --simulate $(basename "$deb")"
    else
        fail "apt-get could not install the package: $(tail -5 <<<"$msg")"
    fi
else
    echo "SKIP: no apt package lists to resolve the dependencies against"
fi

echo "package test: $failures failed"
[ "$failures" -eq 0 ]
