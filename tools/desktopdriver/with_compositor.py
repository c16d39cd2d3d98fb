"""Runs a command inside a Wayland compositor nested in the current X display
(a private Xvfb from scripts/with-xvfb); see compositor.py. The
command gets the compositor's Wayland socket and XDG_RUNTIME_DIR, its
XWayland display as DISPLAY, and the session variables the desktop's own
session sets; its exit status is this script's.

Usage: tools/python -m desktopdriver.with_compositor weston|sway|mutter|kwin SCALE COMMAND [ARGUMENTS...]
"""
import sys

from desktopdriver import Failure
from desktopdriver.compositor import Compositor
from desktopdriver.processes import exit_on_signals, run_to_its_end


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    exit_on_signals()
    try:
        with Compositor(sys.argv[1], int(sys.argv[2])) as compositor:
            return run_to_its_end(sys.argv[3:], env=compositor.environment())
    except Failure as failure:
        sys.exit("with_compositor: %s" % failure)


if __name__ == "__main__":
    sys.exit(main())
