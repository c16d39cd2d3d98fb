#!/usr/bin/env bash
# The program ends in a defined way where it cannot go on: with no display or
# one that does not answer, and when the display goes away, one line on
# standard error and status 1; on SIGTERM, SIGINT and SIGHUP at the splash,
# the main window and with every window open, at once and with no window
# left. With home and XDG folders unset, missing, read-only or plain files, it
# runs as ever and writes nothing. Runs on the current X display (started by with-xvfb, which must be
# large enough for every window beside the main one: 2000x1200).
# Usage: defined-failure.sh PROGRAM WINDOW_TABLE
set -euo pipefail
set -m  # background jobs keep SIGINT, as when started from a desktop
program="$1"
wait_window="$(dirname "${BASH_SOURCE[0]}")/wait-window.sh"
tmp=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"
failures=0
fail() { echo "FAIL $*" >&2; failures=$((failures + 1)); }
splash_name=$("$2" --pattern splash)
main_name=$("$2" --pattern main)

# Status 1 and exactly one line, from the program, on standard error.
expect_one_line() {  # case name, status
    local lines
    lines=$(grep -c '' "$tmp/err" || true)
    if [[ "$2" != 1 || "$lines" -ne 1 ]] || ! grep -q '^loanword-dictionary: ' "$tmp/err"; then
        fail "$1: status $2, standard error: $(cat "$tmp/err")"
    else
        echo "ok $1: $(cat "$tmp/err")"
    fi
}

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$tmp/err" || status=$?
expect_one_line "no display" "$status"

free=$(( 900 + RANDOM % 90 ))
while [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]]; do free=$((free + 1)); done
status=0
DISPLAY=":$free" "$program" 2>"$tmp/err" || status=$?
expect_one_line "a display that is not there" "$status"

wait_gone() {  # pid: waits until it has ended (up to 20 s); its status in $status
    for _ in $(seq 400); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    status=0
    kill -0 "$1" 2>/dev/null && return
    wait "$1" 2>/dev/null || status=$?
}

# Signals. "every" opens all windows from the main window's menu first; the
# main window goes to the top-left corner so that the others, centred, leave
# its menu free.
open_all() {
    local main
    main=$("$wait_window" "$main_name")
    xdotool windowmove --sync "$main" 0 0
    for at in "288 84" "356 84" "424 84" "492 84" "499 297" "525 28"; do
        xdotool mousemove $at click 1
        sleep 0.3
    done
}
# Starts the program with the environment changes given, brings it to STAGE,
# sends SIGNAL and checks that it ended at once with that signal's status and
# left no window. Status 0 when it did, with what it saw in $summary.
end_by_signal() {  # case name, stage, signal, environment changes for env...
    local name="$1" stage="$2" signal="$3" shown
    shift 3
    env "$@" "$program" 2>"$tmp/err" &
    pid=$!
    "$wait_window" "$splash_name" >/dev/null || fail "$name: no splash"
    if [[ $stage != splash ]]; then
        "$wait_window" "$main_name" >/dev/null || fail "$name: no main window"
    fi
    [[ $stage == every ]] && open_all
    shown=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    kill -s "$signal" "$pid"
    wait_gone "$pid"
    local ended=1
    if kill -0 "$pid" 2>/dev/null; then
        fail "$name: still running"
        kill -9 "$pid"
    elif [[ "$status" -ne $((128 + $(kill -l "$signal"))) ]]; then
        fail "$name: status $status"
    elif [[ -n "$(xdotool search --name 'Loan' 2>/dev/null)" ]]; then
        fail "$name: a window is left"
    else
        ended=0
        summary="$shown windows shown, ended with status $status, none left"
    fi
    pid=""
    return $ended
}
for stage in splash main every; do
    for signal in TERM INT HUP; do
        end_by_signal "$stage $signal" "$stage" "$signal" && echo "ok $stage $signal: $summary"
    done
done

# Home and XDG folders. The program stores nothing, so a folder that is unset,
# missing, read-only or a plain file changes nothing: every window opens,
# standard error stays empty and nothing is written, not even to a fresh
# home. (As root a read-only folder can still be written: the listing before
# and after is what shows it was not.) The one thing Qt itself makes is an
# empty private runtime folder, where XDG_RUNTIME_DIR names none it can use:
# the one named, or runtime-USER in TMPDIR (here a fresh folder of the case).
folders=(HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR)
all_to() {  # path: every folder variable set to it
    local name
    for name in "${folders[@]}"; do printf '%s=%s\n' "$name" "$1"; done
}
listing() {  # folder: everything in it (folders without their times)
    { find "$1" -type d -printf '%p %y %m\n'; find "$1" ! -type d -printf '%p %y %s %m %T@\n'; } | sort
}
while IFS='|' read -r case setup; do
    home="$tmp/env/$case"
    mkdir -p "$home/tmp"
    (cd "$home" && eval "$setup") >"$tmp/changes"
    mapfile -t changes <"$tmp/changes"
    runtime_folders=("$home/tmp/runtime-$(id -un)")
    for change in "${changes[@]}"; do
        [[ $change == XDG_RUNTIME_DIR=* && ! -e ${change#*=} ]] && runtime_folders+=("${change#*=}")
    done
    listing "$home" >"$tmp/before"
    if end_by_signal "folders $case" every TERM "${changes[@]}" TMPDIR="$home/tmp"; then
        for folder in "${runtime_folders[@]}"; do
            [[ -d $folder && $(stat -c %a "$folder") == 700 ]] && rmdir "$folder" 2>/dev/null &&
                summary+=" (Qt made its empty runtime folder ${folder#"$home"/})"
        done
        listing "$home" >"$tmp/after"
        if [[ -s "$tmp/err" ]]; then
            fail "folders $case: standard error was: $(cat "$tmp/err")"
        elif ! diff "$tmp/before" "$tmp/after" >"$tmp/diff"; then
            fail "folders $case: written: $(grep '^[<>]' "$tmp/diff" | tr '\n' ' ')"
        else
            echo "ok folders $case: $summary, nothing written"
        fi
    fi
done <<'CASES'
unset|for name in "${folders[@]}"; do echo "-u"; echo "$name"; done
fresh|mkdir -p -m 700 config cache data run; echo "HOME=$PWD"; echo "XDG_CONFIG_HOME=$PWD/config"; echo "XDG_CACHE_HOME=$PWD/cache"; echo "XDG_DATA_HOME=$PWD/data"; echo "XDG_RUNTIME_DIR=$PWD/run"
missing|all_to "$PWD/missing"
read-only|mkdir -m 555 locked; all_to "$PWD/locked"
a file|echo data >file; all_to "$PWD/file"
runtime folder open to all|mkdir -m 777 run; echo "XDG_RUNTIME_DIR=$PWD/run"
CASES

# The display goes away under the program: on a display of its own, whose
# end its starter does not expect (its status is not looked at).
"$(dirname "${BASH_SOURCE[0]}")/with-xvfb.sh" bash -c '
    "$1" 2>"$2" &
    pid=$!
    "$5" "$3" >/dev/null || echo "no splash" >>"$2"
    xvfb=$(ps -o pid=,args= -C Xvfb | awk -v display="$DISPLAY" "\$3 == display { print \$1 }")
    kill "$xvfb"
    status=0
    wait "$pid" || status=$?
    echo "$status" >"$4"' - "$program" "$tmp/err" "$splash_name" "$tmp/status" "$wait_window" || true
grep -v '^QStandardPaths' "$tmp/err" >"$tmp/err2" || true
mv "$tmp/err2" "$tmp/err"
expect_one_line "the display goes away" "$(cat "$tmp/status" 2>/dev/null || echo none)"

[[ $failures -eq 0 ]]
