#!/usr/bin/python3
"""Runs a command inside a Wayland compositor nested in the current X display
(a private Xvfb from scripts/with-xvfb); see desktopdriver/compositor.py. The
command gets the compositor's Wayland socket and XDG_RUNTIME_DIR, its
XWayland display as DISPLAY, and the session variables the desktop's own
session sets; its exit status is this script's.

Usage: with_compositor.py weston|sway|mutter|kwin SCALE COMMAND [ARGUMENTS...]
"""
import os
import signal
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktopdriver import Failure  # noqa: E402
from desktopdriver.compositor import Compositor  # noqa: E402


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    # Ended from outside, the compositor and the command end too.
    for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(ending, lambda number, frame: sys.exit(128 + number))
    try:
        with Compositor(sys.argv[1], int(sys.argv[2])) as compositor:
            command = subprocess.Popen(sys.argv[3:], env=compositor.environment())
            try:
                return command.wait()
            finally:
                if command.poll() is None:
                    command.terminate()
                    command.wait()
    except Failure as failure:
        sys.exit("with_compositor.py: %s" % failure)


sys.exit(main())
