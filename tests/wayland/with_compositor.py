#!/usr/bin/python3
"""Runs a command inside a Wayland compositor nested in the current X display
(a private Xvfb from scripts/with-xvfb); see desktopdriver/compositor.py. The
command gets the compositor's Wayland socket and XDG_RUNTIME_DIR, its
XWayland display as DISPLAY, and the session variables the desktop's own
session sets; its exit status is this script's.

Usage: with_compositor.py weston|sway|mutter|kwin SCALE COMMAND [ARGUMENTS...]
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktopdriver import Failure  # noqa: E402
from desktopdriver.compositor import Compositor  # noqa: E402
from desktopdriver.processes import exit_on_signals, run_to_its_end  # noqa: E402


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    exit_on_signals()
    try:
        with Compositor(sys.argv[1], int(sys.argv[2])) as compositor:
            return run_to_its_end(sys.argv[3:], env=compositor.environment())
    except Failure as failure:
        sys.exit("with_compositor.py: %s" % failure)


sys.exit(main())
