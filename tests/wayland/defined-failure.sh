#!/usr/bin/env bash
# Where Qt's Wayland platform cannot start in a Wayland session (the socket
# names no compositor; the same path as a system without the plugin), the
# program runs on X11 if there is a display, and otherwise ends with one line
# and status 1; a compositor that ends under the program ends it the same way.
# Runs on the current X display (from with-xvfb, at least 1500x1100).
# Usage: defined-failure.sh PROGRAM WINDOW_TABLE
set -uo pipefail
program="$1"
splash=$("$2" --pattern splash)
here="$(dirname "${BASH_SOURCE[0]}")"
tmp=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run"
failures=0
fail() { echo "FAIL $*" >&2; failures=$((failures + 1)); }

expect_one_line() {  # case name, status
    if [[ "$2" != 1 || "$(grep -c '' "$tmp/err")" -ne 1 ]] || ! grep -q '^loanword-dictionary: ' "$tmp/err"; then
        fail "$1: status $2, $(grep -c "" "$tmp/err") lines, standard error: $(cat -A "$tmp/err")"
    else
        echo "ok $1: $(cat "$tmp/err")"
    fi
}

# No compositor behind WAYLAND_DISPLAY, an X display: the windows come on X11.
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$tmp/run" WAYLAND_DISPLAY=no-compositor "$program" 2>"$tmp/err" &
pid=$!
if "$here/../xvfb/wait-window.sh" "$splash" >/dev/null; then
    echo "ok no compositor, an X display: the splash on X11"
else
    fail "no compositor, an X display: no splash on X11 ($(head -3 "$tmp/err"))"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""

# No compositor and no X display.
status=0
env -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$tmp/run" WAYLAND_DISPLAY=no-compositor \
    "$program" 2>"$tmp/err" || status=$?
expect_one_line "no compositor, no X display" "$status"

# The compositor ends under the program.
cat >"$tmp/end-compositor" <<'EOF'
#!/usr/bin/env bash
QT_QPA_PLATFORM=wayland "$1" 2>"$2" &
pid=$!
# The splash is on the output once something other than the desktop shows.
for _ in $(seq 200); do
    import -window root -crop 600x600+400+200 +repage "$3"
    [[ "$(convert "$3" -channel G -separate +channel -format '%[fx:maxima]' info:)" != 0 ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$COMPOSITOR_PID"
status=0
wait "$pid" || status=$?
echo "$status"
EOF
chmod +x "$tmp/end-compositor"
status=$("$here/with-compositor.sh" weston 1 "$tmp/end-compositor" "$program" "$tmp/err" "$tmp/shot.png" 2>/dev/null | tail -1)
expect_one_line "the compositor ends" "$status"

echo "$((3 - failures)) passed, $failures failed"
exit $((failures > 0))
