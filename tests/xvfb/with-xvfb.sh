#!/usr/bin/env bash
# Runs a command on a private Xvfb display; see scripts/with-xvfb (--wm adds a
# window manager).
exec "$(dirname "${BASH_SOURCE[0]}")/../../scripts/with-xvfb" "$@"
