#!/usr/bin/env bash
# An installed "SutonnyMJ" is used only when it draws every code the program
# shows. The installed fonts are made here from the bundled one, renamed, one
# of them without a code the word table uses (U+00E6, "æ").
# Usage: installed-font-choice.sh PROBE BUNDLED_FONT PYTHON
set -euo pipefail
probe="$1" bundled="$2" python="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

install_font() {  # home, code points to leave out...
    mkdir -p "$1/.local/share/fonts"
    "$python" - "$bundled" "$1/.local/share/fonts/SutonnyMJ.ttf" "${@:2}" <<'PY'
import sys
from fontTools.ttLib import TTFont
source, output, *drop = sys.argv[1:]
font = TTFont(source)
for record in font["name"].names:
    if record.nameID in (1, 4, 6, 16):
        record.string = "SutonnyMJ"
for table in font["cmap"].tables:
    for code in drop:
        table.cmap.pop(int(code, 16), None)
font.save(output)
PY
}

check() {  # name, home, expected family, expected standard error (a pattern; empty: nothing)
    # Once as the program starts, once with the glyph family asked for first:
    # the answer must not depend on which comes first.
    local order
    for order in "" --glyph-family-first; do check_once "$order" "$@"; done
}

check_once() {  # probe option, then check's arguments
    local out err order="$1"
    shift
    local name="$1${order:+ ($order)}"
    mkdir -p -m 700 "$2/run"
    out=$(HOME="$2" XDG_RUNTIME_DIR="$2/run" XDG_DATA_HOME="$2/.local/share" XDG_CACHE_HOME="$2/.cache" \
        "$probe" $order 2>"$tmp/err") || { echo "FAIL $name: the probe failed: $(cat "$tmp/err")" >&2; failures=$((failures + 1)); return; }
    err=$(cat "$tmp/err")
    if [[ "$out" != "$3" ]]; then
        echo "FAIL $name: family '$out', expected '$3'" >&2; failures=$((failures + 1))
    elif [[ -z "$4" && -n "$err" ]] || [[ -n "$4" && ! "$err" =~ $4 ]] || [[ $(printf '%s' "$err" | grep -c '') -gt 1 ]]; then
        echo "FAIL $name: standard error was: $err" >&2; failures=$((failures + 1))
    else
        echo "ok $name: $out${err:+ / $err}"
    fi
}

mkdir -p "$tmp/none"
check "no installed font" "$tmp/none" "Pebble Glyph Bengali" ""
install_font "$tmp/complete"
check "installed font with every code" "$tmp/complete" "SutonnyMJ" ""
install_font "$tmp/incomplete" E6
check "installed font without one code" "$tmp/incomplete" "Pebble Glyph Bengali" \
    '^warning: the installed font SutonnyMJ lacks 1 of the [0-9]+ glyph codes the dictionary shows \(U\+00E6\); using the bundled glyph font$'
[[ $failures -eq 0 ]]
