#!/usr/bin/env bash
# One row of the table desktop x mode x check: runs desktop-checks.sh for each
# mode, each in a fresh desktop, and prints every check's line. Runs on the
# current X display (a private Xvfb from with-xvfb): "openbox" is that display
# itself under openbox (plain X11, where the program always takes X11);
# weston and sway are nested in it.
# Usage: desktop-table.sh PROGRAM REFERENCES OUT DESKTOP RATIO MODE...
set -uo pipefail
program="$1" references="$2" out="$3" desktop="$4" ratio="$5"
shift 5
here="$(dirname "${BASH_SOURCE[0]}")"
failed=0
for mode in "$@"; do
    dir="$out/$desktop-$mode-ratio$ratio"
    rm -rf "$dir"
    if [[ $desktop == openbox ]]; then
        xsetroot -solid '#ff00ff'
        read -r size < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) .*/\1/p')
        APP_DISPLAY="$DISPLAY" OUTPUT_SIZE="$size" COMPOSITOR=openbox \
            "$here/desktop-checks.sh" "$program" "$mode" "$ratio" "$references" "$dir" || failed=1
    else
        # A fractional ratio comes from Qt, on an output of scale 1.
        scale=$ratio
        [[ $ratio == *.* ]] && scale=1
        "$here/with-compositor.sh" "$desktop" "$scale" \
            "$here/desktop-checks.sh" "$program" "$mode" "$ratio" "$references" "$dir" || failed=1
    fi
done
exit "$failed"
