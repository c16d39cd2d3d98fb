#!/usr/bin/env bash
# Starts the real program on the current X display and uses it as a person
# would: the splash, then the main window, a typed search, and the end
# through the exit window. Usage: program-end-to-end.sh PROGRAM OUTPUT_DIR WINDOW_TABLE
set -euo pipefail
program="$1"
out="$2"
splash_name=$("$3" --pattern splash)
main_name=$("$3" --pattern main)
exit_name=$("$3" --pattern exit)
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

find_visible() {  # name pattern -> window id, waiting up to 20 s
    "$(dirname "${BASH_SOURCE[0]}")/wait-window.sh" "$1"
}
geometry() {  # window id -> "X Y"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y"
}
shot() {  # name x y w h
    import -window root -crop "${4}x${5}+${2}+${3}" "$out/$1.png"
}

splash=$(find_visible "$splash_name") || fail "no splash window"
main=$(find_visible "$main_name") || fail "no main window after the splash"
xdotool search --onlyvisible --name "$splash_name" >/dev/null 2>&1 &&
    fail "the splash is still on screen with the main window"
read -r mx my < <(geometry "$main")

# The meaning box, at 15 twips per pixel: 296,136 233x25.
shot meaning-before $((mx + 296)) $((my + 136)) 233 25
xdotool windowfocus --sync "$main"
xdotool type --delay 50 "K"
sleep 0.5
shot meaning-after $((mx + 296)) $((my + 136)) 233 25
shot main-after-search "$mx" "$my" 569 559
changed=$(compare -metric AE "$out/meaning-before.png" "$out/meaning-after.png" null: 2>&1 || true)
[[ "${changed%% *}" -gt 20 ]] || fail "typing a search showed no meaning (pixels changed: $changed)"

# The "x" label opens the exit window; its "Yes" ends the program.
xdotool mousemove $((mx + 525)) $((my + 28)) click 1
exitwin=$(find_visible "$exit_name") || fail "no exit window"
read -r ex ey < <(geometry "$exitwin")
xdotool mousemove $((ex + 82)) $((ey + 139)) click 1
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after Yes"
wait "$pid" || fail "the program ended with an error"
trap - EXIT
echo "1 passed, 0 failed"
