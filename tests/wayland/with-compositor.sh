#!/usr/bin/env bash
# Runs a command inside a Wayland compositor nested in the current X display
# (a private Xvfb from with-xvfb), so that xdotool's pointer and keys reach
# the command's windows through the compositor. The compositor gets a private
# XDG_RUNTIME_DIR, its own Wayland socket and its own XWayland display, and
# shows a plain magenta desktop with no panel and no on-screen keyboard.
# Its output is 1400x1000 at ratio 1 (twice that at ratio 2): the X display
# must be larger. The command sees:
#   WAYLAND_DISPLAY, XDG_RUNTIME_DIR   the compositor's socket
#   APP_DISPLAY                        the compositor's XWayland display
#   OUTPUT_SIZE                        the compositor's output (WxH) at the top-left of DISPLAY
#   COMPOSITOR, COMPOSITOR_PID         its name and process
#   XDG_SESSION_TYPE, XDG_CURRENT_DESKTOP  as the desktop's session sets them
# DISPLAY stays the outer X display (screenshots, xdotool).
# sway refuses to run as root: it runs as the unprivileged user nobody.
# mutter and kwin (GNOME's and KDE's compositors) also need tk (wish draws
# their desktop). They start XWayland themselves and get a private session
# bus; the command also gets their XAUTHORITY.
# Usage: with-compositor.sh weston|sway|mutter|kwin SCALE COMMAND [ARGUMENTS...]
set -euo pipefail
compositor="$1" scale="$2"
shift 2
[[ $# -gt 0 ]] || { echo "usage: $0 weston|sway|mutter|kwin SCALE COMMAND..." >&2; exit 2; }
width=$((1400 * scale)) height=$((1000 * scale))

runtime=$(mktemp -d /tmp/wayland-test.XXXXXX)
chmod 700 "$runtime"
compositor_pid="" bus_pid=""
cleanup() {
    local pid
    for pid in $compositor_pid $bus_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap cleanup EXIT
trap "exit 143" TERM INT HUP

# Waits for a condition (a command) while the compositor (or the process in
# $waited_pid) runs, up to 30 s; the time is only a bound.
wait_for() {
    local until=$((SECONDS + 30))
    while ((SECONDS < until)); do
        "$@" && return 0
        kill -0 "${waited_pid:-$compositor_pid}" 2>/dev/null || break
        sleep 0.05
    done
    "$@"
}

# mutter and kwin: a session bus of their own, and a desktop that is a plain
# magenta X window of the desktop type (they draw none themselves) started as
# their client. That client also tells the command's XWayland display and
# XAUTHORITY (they pick the display), as it gets them from the compositor.
private_desktop() {
    dbus-daemon --session --nofork --address="unix:path=$runtime/bus" </dev/null >/dev/null 2>&1 &
    bus_pid=$!
    waited_pid=$bus_pid wait_for test -S "$runtime/bus" ||
        { echo "with-compositor.sh: the session bus did not start" >&2; exit 1; }
    cat >"$runtime/desktop.tcl" <<EOF
wm withdraw .
wm attributes . -type desktop
. configure -background #ff00ff
wm geometry . ${width}x${height}+0+0
wm deiconify .
EOF
    cat >"$runtime/desktop" <<EOF
#!/bin/sh
env >$runtime/client-env.tmp && mv $runtime/client-env.tmp $runtime/client-env
exec wish $runtime/desktop.tcl
EOF
    chmod +x "$runtime/desktop"
}

case "$compositor" in
weston)
    cat >"$runtime/weston.ini" <<EOF
[core]
xwayland=true
idle-time=0
[shell]
background-color=0xffff00ff
panel-position=none
locking=false
[input-method]
path=/bin/true
EOF
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test
    weston --backend=x11-backend.so --width=$((width / scale)) --height=$((height / scale)) --scale="$scale" \
        --socket=wayland-test --xwayland -c "$runtime/weston.ini" --log="$runtime/log" </dev/null >/dev/null 2>&1 &
    compositor_pid=$!
    wait_for grep -qs "xserver listening on display" "$runtime/log" ||
        { echo "with-compositor.sh: weston did not start: $(tail -5 "$runtime/log")" >&2; exit 1; }
    app_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/log" | head -1)
    ;;
sway)
    # The user nobody owns the runtime folder; root (the tests) reaches it
    # anyway, and its XWayland once nobody lets root in (it admits only its
    # own user).
    chown nobody "$runtime"
    cat >"$runtime/config" <<EOF
output * bg #ff00ff solid_color
output * mode ${width}x${height} scale $scale
default_border none
default_floating_border none
focus_follows_mouse no
xwayland enable
exec xhost +si:localuser:root >/dev/null && env >$runtime/client-env.tmp && mv $runtime/client-env.tmp $runtime/client-env
EOF
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH="$PATH" HOME="$runtime" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$runtime/config" </dev/null >"$runtime/log" 2>&1 &
    compositor_pid=$!
    wait_for test -s "$runtime/client-env" ||
        { echo "with-compositor.sh: sway did not start: $(tail -5 "$runtime/log")" >&2; exit 1; }
    export XDG_RUNTIME_DIR="$runtime"
    WAYLAND_DISPLAY=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$runtime/client-env")
    app_display=$(sed -n 's/^DISPLAY=//p' "$runtime/client-env")
    export WAYLAND_DISPLAY
    ;;
mutter)
    private_desktop
    # Nested, mutter's output is its mode in pixels, at the scale given.
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test
    env HOME="$runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" \
        MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x${height}" MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$scale" \
        mutter --wayland --nested --wayland-display=wayland-test -- "$runtime/desktop" </dev/null >"$runtime/log" 2>&1 &
    compositor_pid=$!
    ;;
kwin)
    private_desktop
    # The packaged kwin_wayland carries a file capability (cap_sys_resource)
    # that a container may refuse to grant ("Operation not permitted"); a
    # plain copy runs. It must keep its name: KWin's own Qt platform loads
    # only into a program called kwin_wayland. Its OpenGL compositing fails
    # on Xvfb; QPainter (KWIN_COMPOSE=Q) draws in software. No animations.
    mkdir -p "$runtime/bin" "$runtime/.config"
    cp /usr/bin/kwin_wayland "$runtime/bin/kwin_wayland"
    printf '[KDE]\nAnimationDurationFactor=0\n' >"$runtime/.config/kdeglobals"
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test
    env HOME="$runtime" XDG_CONFIG_HOME="$runtime/.config" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" \
        KWIN_COMPOSE=Q "$runtime/bin/kwin_wayland" --x11-display "$DISPLAY" --xwayland --socket wayland-test \
        --width $((width / scale)) --height $((height / scale)) --scale "$scale" "$runtime/desktop" </dev/null >"$runtime/log" 2>&1 &
    compositor_pid=$!
    ;;
*) echo "with-compositor.sh: unknown compositor $compositor" >&2; exit 2 ;;
esac
if [[ $compositor == mutter || $compositor == kwin ]]; then
    wait_for test -s "$runtime/client-env" ||
        { echo "with-compositor.sh: $compositor did not start: $(tail -5 "$runtime/log")" >&2; exit 1; }
    app_display=$(sed -n 's/^DISPLAY=//p' "$runtime/client-env")
    XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' "$runtime/client-env")
    if [[ -n $XAUTHORITY ]]; then export XAUTHORITY; else unset XAUTHORITY; fi
fi

# XWayland starts on its first client; wait until it answers (a client of
# an X server that is still starting can wait for it without end).
wait_for timeout 10 xprop -display "$app_display" -root -len 0 _XWAYLAND_READY >/dev/null 2>&1 ||
    { echo "with-compositor.sh: $compositor's XWayland ($app_display) did not answer" >&2; exit 1; }
# The command starts on a desktop already drawn: mutter shows its own grey
# and blue until its desktop client's first frame, seconds later on a busy
# machine, and a program's first window could come before that. Drawn means
# nearly all of the output is the desktop's magenta (the pointer may be on it).
desktop_drawn() {
    local magenta
    magenta=$(timeout 20 import -window root -crop "${width}x${height}+0+0" +repage miff:- 2>/dev/null |
        convert - -fill white -opaque '#ff00ff' -fill black +opaque white -format '%[fx:mean]' info: 2>/dev/null)
    [[ -n $magenta ]] && awk -v m="$magenta" 'BEGIN { exit !(m > 0.99) }'
}
wait_for desktop_drawn ||
    { echo "with-compositor.sh: $compositor did not draw its desktop" >&2; exit 1; }
# The outer X server gives the keyboard to whatever window the pointer is in,
# and the tests move the pointer out of the compositor's window and back: a
# nested mutter that loses the keyboard so may give its window none again
# until much later. The keyboard stays with the compositor's window, as with
# a desktop's own display.
eval "$(xdotool mousemove 10 10 getmouselocation --shell)"
xdotool windowfocus "$WINDOW"

# The session's environment, as each desktop's own session sets it.
export XDG_SESSION_TYPE=wayland
case "$compositor" in
mutter) export XDG_CURRENT_DESKTOP=GNOME ;;
kwin) export XDG_CURRENT_DESKTOP=KDE ;;
*) export XDG_CURRENT_DESKTOP="$compositor" ;;
esac
export APP_DISPLAY="$app_display" OUTPUT_SIZE="${width}x${height}" COMPOSITOR="$compositor" COMPOSITOR_PID="$compositor_pid"
unset QT_QPA_PLATFORM
"$@" &
command_pid=$!
trap 'kill "$command_pid" 2>/dev/null; exit 143' TERM INT HUP
wait "$command_pid"
