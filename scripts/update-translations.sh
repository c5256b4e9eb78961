#!/usr/bin/env bash
# Refreshes translations/wordlark.ts (the English texts for a translator to start from)
# and translations/wordlark_de.ts from the program's sources and .ui files.
# With --check nothing is written: fails when either file is out of date or when the
# German translation leaves a text untranslated.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
dirs=(src resources)
includes=(-I src)

# Positions in the sources are left out, so moving code leaves the files as they are.
refresh() { # ts-file [lupdate options...]
    local ts=$1
    shift
    "$lupdate" -silent -locations none -no-obsolete -source-language en -extensions cpp,h,ui \
        "${includes[@]}" "$@" "${dirs[@]}" -ts "$ts"
}

if [ "${1:-}" != "--check" ]; then
    refresh translations/wordlark.ts
    refresh translations/wordlark_de.ts -target-language de
    echo "translations/: refreshed"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/wordlark.ts translations/wordlark_de.ts "$work/"
refresh "$work/wordlark.ts"
refresh "$work/wordlark_de.ts" -target-language de
failed=0
for f in wordlark.ts wordlark_de.ts; do
    if ! cmp -s "translations/$f" "$work/$f"; then
        echo "translations/$f is out of date with the sources; run scripts/update-translations.sh" >&2
        diff -u "translations/$f" "$work/$f" | head -40 >&2 || true
        failed=1
    fi
done
# Every text the program shows has a finished German translation.
if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/wordlark_de.ts"; then
    echo "translations/wordlark_de.ts has texts with no finished translation:" >&2
    grep -B3 'type="unfinished"' "$work/wordlark_de.ts" | grep '<source>' | head -40 >&2 || true
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "translations/: up to date, German complete"
