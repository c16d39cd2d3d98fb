#!/usr/bin/env bash
# Runs a command on the current X display with the desktop's font resolution
# (the Xft.dpi resource, as desktops set it) at DPI dots per inch.
# Usage: with-xft-dpi.sh DPI COMMAND [ARGUMENTS...]
set -euo pipefail
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
shift
exec "$@"
