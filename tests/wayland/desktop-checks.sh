#!/usr/bin/env bash
# Uses the real program as a person would on one desktop, and prints one line
# per check: "DESKTOP MODE CHECK ok|FAIL [why]". Windows are found in
# screenshots of the desktop's output: the desktop is plain magenta, so a
# window is the box of what is not magenta, and its outline is where magenta
# shows through at its corners.
#   splash-then-main  the splash's outline, then the main window's, appear
#   outline           the pixels outside the outline show the desktop, exactly
#                     as the reference (the X shape's) at this ratio
#   search            typing "Kj" shows the list and meaning of row 9, as on X11
#   left-drag         a left drag on the background by (+150,+100) moves the
#                     window by that much (within 2 px), and ends on release
#   right-drag        a right drag by (-150,-100) does the same (on GNOME's
#                     Wayland, where the desktop's move would not end on the
#                     right button's release, the window stays where it was)
#   click-after-move  a click after the moves lands on what is under the
#                     pointer (the "x" label opens the exit window)
#   exit-yes          the exit window's Yes (Return) ends the program, status 0
#   quiet             the program wrote nothing to standard error
# Usage: desktop-checks.sh PROGRAM MODE RATIO REFERENCES OUT
#   MODE: own (the program's choice), wayland (forced), x11 (forced)
#   RATIO: 1 or 2 (the compositor's scale), or a fraction (Qt's scale factor)
# Runs inside with-compositor.sh, or on a plain X display with APP_DISPLAY,
# OUTPUT_SIZE and COMPOSITOR set; UPDATE_REFERENCES=1 writes the reference
# images instead of comparing with them (from plain X11: the X shape).
# WINDOW_TABLE: the program's window_table, which places every control; the
# main window's outline starts at its top-left corner, so a control's place
# in the window is its place in the box found on the screen.
set -uo pipefail
program="$1" mode="$2" ratio="$3" references="$4" out="$5"
mkdir -p "$out"
# The middle of a control of the main window, "x y", in the window.
middle_of() { local x y w h; read -r x y w h < <("$WINDOW_TABLE" --box main "$1"); echo $((x + w / 2)) $((y + h / 2)); }
read -r search_x search_y < <(middle_of Text1)  # the search box
read -r exit_x exit_y < <(middle_of Label2)     # the "x" that asks to exit
read -r list_x list_y _ _ < <("$WINDOW_TABLE" --box main List1)
read -r background_x background_y < <("$WINDOW_TABLE" --background main)
read -r width height < <(echo "${OUTPUT_SIZE/x/ }")
failures=0
result() {  # check, ok|FAIL, why
    echo "$COMPOSITOR $mode $1 $2${3:+ ($3)}"
    [[ $2 == ok ]] || failures=$((failures + 1))
}

case "$mode" in
own) env=() ;;
wayland) env=(QT_QPA_PLATFORM=wayland) ;;
x11) env=(QT_QPA_PLATFORM=xcb) ;;
*) echo "unknown mode $mode" >&2; exit 2 ;;
esac
# Ratios the compositor cannot give (fractions, or any on X11) come from Qt.
if [[ $ratio == *.* || ($ratio != 1 && $mode == x11) ]]; then env+=(QT_SCALE_FACTOR="$ratio"); fi

# The pointer rests in the output's bottom-right corner, and screenshots leave
# out a margin there, where a compositor that draws its own cursor draws it.
# It leaves the output first: a nested compositor follows the pointer only
# after it has entered its window.
park() { xdotool mousemove $((width + 20)) $((height + 20)) mousemove $((width - 1)) $((height - 1)); }
shot() { timeout 20 import -window root -crop "$((width - 8))x$((height - 8))+0+0" +repage "$1"; }
# Desktop is magenta, or magenta darkened by a shadow that a compositor draws
# round a window (weston and mutter do, for X windows): no green, red as blue.
# The windows' pictures have green in every pixel but pure black ones.
# The box of everything that is not desktop: "W H X Y", or nothing.
box() {
    shot "$out/now.png"
    convert "$out/now.png" -channel G -separate +channel -format '%@' info: 2>/dev/null |
        sed -n 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\1 \2 \3 \4/p'
}
# Desktop pixels of an image as white, the rest black.
outline_of() {
    convert "$1" -separate \
        \( -clone 1 -threshold 0 -negate \) \( -clone 0 -threshold 0 \) \
        \( -clone 0,2 -compose difference -composite -threshold 0 -negate \) \
        -delete 0-2 -background white -compose multiply -flatten "$2"
}
same_image() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == 0 ]]; }
# Repeats a check until it holds, up to `bound` seconds (30 unless set; only
# a bound: nothing waits on time), while the program runs.
until_true() {
    local until=$((SECONDS + ${bound:-30}))
    while ((SECONDS < until)); do "$@" && return 0; kill -0 "$pid" 2>/dev/null || return 1; sleep 0.2; done
    "$@"
}
# The window's box is the reference outline's size, and its outline matches.
outline_is() {  # reference name
    local b w h x y
    park  # again: a compositor may miss the pointer's moves while it starts
    b=$(box) && [[ -n $b ]] || return 1
    read -r w h x y <<<"$b"
    ((w > 0 && h > 0)) || return 1  # no window yet
    if [[ ${UPDATE_REFERENCES:-} == 1 && $1 == main ]]; then  # the splash has gone
        [[ "$(identify -format '%wx%h' "$references/splash-outline-ratio$ratio.png")" != "${w}x$h" ]] || return 1
    fi
    convert "$out/now.png" -crop "${w}x${h}+${x}+${y}" +repage "$out/$1-window.png"
    outline_of "$out/$1-window.png" "$out/$1-outline.png"
    if [[ ${UPDATE_REFERENCES:-} == 1 ]]; then
        cp "$out/$1-outline.png" "$references/$1-outline-ratio$ratio.png"
        return 0
    fi
    same_image "$out/$1-outline.png" "$references/$1-outline-ratio$ratio.png"
}
corners_show_desktop() {
    local w h
    read -r w h _ _ <<<"$(identify -format '%w %h' "$out/main-outline.png")"
    for at in "0,0" "$((w - 1)),0" "0,$((h - 1))" "$((w - 1)),$((h - 1))"; do
        [[ "$(convert "$out/main-outline.png" -format "%[pixel:p{$at}]" info:)" =~ ^(white|gray\(255\))$ ]] || return 1
    done
}

park
env "${env[@]}" DISPLAY="$APP_DISPLAY" "$program" 2>"$out/stderr" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
park

if until_true outline_is splash && until_true outline_is main; then
    result splash-then-main ok
    if corners_show_desktop; then result outline ok; else result outline FAIL "corners are not the desktop"; fi
else
    result splash-then-main FAIL "see $out/now.png"
    result outline FAIL "no window with the reference outline; see $out/*-outline.png"
fi
# Nothing on standard error: no warning about where windows go, or anything.
# Toolkit messages that say nothing of the program, each with its reason:
#  - Qt 6.8's Wayland text input, when mutter 48 tells it the keyboard left
#    a surface that is already gone (the splash's, as the main window opens).
toolkit_noise='QWaylandTextInputv3::zwp_text_input_v3_leave\(wl_surface\*\) Got leave event for surface 0x0 '
quiet() {
    local said
    said=$(grep -Ev "$toolkit_noise" "$out/stderr")
    if [[ -n $said ]]; then result quiet FAIL "$(head -1 <<<"$said")"; else result quiet ok; fi
}
if [[ $ratio != 1 ]]; then  # at other ratios only the outline is looked at
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    quiet
    exit $((failures > 0))
fi

read -r _ _ mx my <<<"$(box)"
# Row 9 ("Kj"): the list and the meaning, beside the search box.
# A desktop may give the window the keyboard a while after the click that
# asks for it, and keys typed before that go elsewhere: the box is clicked,
# emptied and typed into again until the search shows (a few tries). On X11
# the keys wait until the X focus is a window (mutter's XWayland has been
# seen to keep it on no window for many seconds after a click).
x_focus_on_window() { DISPLAY="$APP_DISPLAY" xdotool getwindowfocus getwindowname >/dev/null 2>&1; }
type_search() {
    xdotool mousemove $((mx + search_x)) $((my + search_y)) click 1
    park
    [[ $mode != x11 ]] || bound=10 until_true x_focus_on_window || return 0
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    xdotool type "Kj"
}
search_shown() {
    shot "$out/now.png"
    # from the list's top-left: the list, the meaning and the origin
    convert "$out/now.png" -crop "508x214+$((mx + list_x))+$((my + list_y))" +repage "$out/search.png"
    # Qt's own glyph rasterising differs between its versions: a version
    # that draws the list differently keeps its own image (qtMAJOR.MINOR/).
    local reference="$references/search-ratio1.png"
    [[ -n "${QT_REFERENCE_VERSION:-}" && -e "$references/qt$QT_REFERENCE_VERSION/search-ratio1.png" ]] &&
        reference="$references/qt$QT_REFERENCE_VERSION/search-ratio1.png"
    if [[ ${UPDATE_REFERENCES:-} == 1 ]]; then mkdir -p "$(dirname "$reference")"; cp "$out/search.png" "$reference"; return 0; fi
    # The "Origin" caption is left out: its anti-aliasing differs between a
    # translucent and an opaque window.
    convert "$out/search.png" -fill black -draw 'rectangle 258,38 304,54' "$out/search-compared.png"
    convert "$reference" -fill black -draw 'rectangle 258,38 304,54' "$out/search-reference.png"
    same_image "$out/search-compared.png" "$out/search-reference.png"
}
searched=0
for _ in 1 2 3 4 5; do
    type_search
    if bound=10 until_true search_shown; then searched=1; break; fi
done
if ((searched)); then
    result search ok
else
    result search FAIL "see $out/search.png; X focus on $(DISPLAY="$APP_DISPLAY" xdotool getwindowfocus 2>&1 | tail -1)"
fi

# A drag by `button` from the background by (dx, dy). The desktop's move may
# begin only once it has the program's request: the pointer creeps until the
# window follows, then goes to its end, and the button comes up once the
# window is there.
at_offset() {  # x0 y0 dx dy: the window is at (x0+dx, y0+dy) within 2 px
    local x y
    read -r _ _ x y <<<"$(box)"
    [[ -n $x ]] && ((x - $1 - $3 <= 2 && $1 + $3 - x <= 2 && y - $2 - $4 <= 2 && $2 + $4 - y <= 2))
}
moved() { ! at_offset "$1" "$2" 0 0; }
# Presses `button` on the background, the pointer coming in from outside as a
# hand's would: it enters the window, and moves within it before the press.
# Sets the caller's x0 y0 (where the window is) and px py (where it pressed).
press_background() {  # button
    park  # a compositor's own cursor is drawn on its output: not beside the window
    read -r _ _ x0 y0 <<<"$(box)"
    px=$((x0 + background_x)) py=$((y0 + background_y))
    xdotool mousemove $((px - 5)) $((py - 5)) mousemove "$px" "$py" mousedown "$1"
}
# The first motion goes a fifth of the way at once, as a quick hand's does: a
# desktop that takes the move over only from there must still count it.
drag() {  # name, button, dx, dy
    local x0 y0 px py step=1 fx=$(($3 / 5)) fy=$(($4 / 5))
    press_background "$2"
    xdotool mousemove $((px + fx)) $((py + fy))
    while ((step <= 20)) && ! moved "$x0" "$y0"; do
        xdotool mousemove $((px + fx + step * ${3:0:1}1)) $((py + fy + step * ${4:0:1}1))
        step=$((step + 1))
    done
    xdotool mousemove $((px + $3)) $((py + $4))
    if until_true at_offset "$x0" "$y0" "$3" "$4"; then
        xdotool mouseup "$2"
        # After the release the pointer moves on; the window must stay.
        xdotool mousemove $((px + $3 + 60)) $((py + $4 + 40))
        result "$1" ok
    else
        xdotool mouseup "$2"
        result "$1" FAIL "window at $(box), from $x0 $y0, wanted +$3 +$4"
    fi
}
# A drag the desktop would not end on its button's release must leave the
# window where it was (not stuck to the pointer): GNOME's compositor ends its
# move only on the left button's release, and only it moves a Wayland window.
stays() {  # name, button, dx, dy
    local x0 y0 px py
    press_background "$2"
    xdotool mousemove $((px + $3 / 2)) $((py + $4 / 2)) mousemove $((px + $3)) $((py + $4)) mouseup "$2" \
        mousemove $((px + $3 + 60)) $((py + $4 + 40))
    park
    if at_offset "$x0" "$y0" 0 0; then result "$1" ok "stays, as it must here"; else result "$1" FAIL "window at $(box), from $x0 $y0, moved"; fi
}
drag left-drag 1 +150 +100
if [[ $COMPOSITOR == mutter && $mode != x11 ]]; then stays right-drag 3 -150 -100; else drag right-drag 3 -150 -100; fi

# The click on "x" after the moves opens the exit window: a window's worth of
# pixels change (wherever the desktop puts it).
read -r _ _ mx my <<<"$(box)"
cp "$out/now.png" "$out/before-exit.png"
xdotool mousemove $((mx + exit_x)) $((my + exit_y)) click 1
park
exit_shown() {
    shot "$out/now.png"
    local changed
    changed=$(compare -metric AE "$out/before-exit.png" "$out/now.png" null: 2>&1)
    ((${changed%% *} > 20000))
}
if until_true exit_shown; then
    result click-after-move ok
    # As with the search, the desktop may hand the new window the keyboard a
    # while after it shows: Return is pressed again until the program ends.
    ended() { ! kill -0 "$pid" 2>/dev/null; }
    for _ in 1 2 3 4 5; do
        xdotool key Return
        bound=6 until_true ended && break
    done
    if ! ended; then
        result exit-yes FAIL "still running"
    elif wait "$pid"; then
        result exit-yes ok
    else
        result exit-yes FAIL "status $?: $(head -3 "$out/stderr")"
    fi
else
    result click-after-move FAIL "no exit window"
    result exit-yes FAIL "no exit window"
fi
trap - EXIT
kill "$pid" 2>/dev/null
quiet
exit $((failures > 0))
