"""Runs a command on a private Xvfb display of its own (Xvfb picks its
number), then ends the display and whatever else was started for it.

Usage: scripts/with-xvfb [--wm] [--screen WxHxD] [--session] COMMAND [ARGUMENTS...]
  --wm            also a window manager (openbox), as a desktop would have;
                  WITH_WM=openbox in the environment does the same
  --screen WxHxD  the screen's size and depth (default 1024x768x24; or XVFB_SCREEN)
  --session       also a private D-Bus session with its accessibility bus, and
                  a private home and XDG_RUNTIME_DIR
The command's exit status is this script's.
"""
import argparse
import os
import sys

from desktopdriver import Desktop, Failure
from desktopdriver.processes import exit_on_signals, run_to_its_end


def main():
    parser = argparse.ArgumentParser(prog="with-xvfb", allow_abbrev=False,
                                     usage="%(prog)s [--wm] [--screen WxHxD] [--session] COMMAND [ARGUMENTS...]")
    parser.add_argument("--wm", action="store_true", default=os.environ.get("WITH_WM") == "openbox")
    parser.add_argument("--screen", default=os.environ.get("XVFB_SCREEN", "1024x768x24"))
    parser.add_argument("--session", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if not options.command:
        parser.error("no command")
    exit_on_signals()
    try:
        with Desktop(screen=options.screen, window_manager=options.wm, session=options.session):
            return run_to_its_end(options.command)
    except Failure as failure:
        sys.exit("with-xvfb: %s" % failure)


if __name__ == "__main__":
    sys.exit(main())
