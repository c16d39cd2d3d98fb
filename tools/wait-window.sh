#!/usr/bin/env bash
# Prints the id of the first visible window whose name matches PATTERN,
# waiting up to 20 s for it. xdotool's own --sync wait fails outright when a
# window it is looking at goes away meanwhile (the splash, as the main
# window comes); each look here is on its own, so such a look just repeats.
# Usage: wait-window.sh PATTERN
set -uo pipefail
for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n "$id" ]] && { echo "$id"; exit 0; }
    sleep 0.1
done
exit 1
