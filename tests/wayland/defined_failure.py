#!/usr/bin/python3
"""Where Qt's Wayland platform cannot start in a Wayland session (the socket
names no compositor: the same path as a system without the plugin), the
program runs on X11 if there is a display, and otherwise ends with one line
and status 1; a compositor that ends under the program ends it the same way.

Usage: defined_failure.py PROGRAM WINDOW_TABLE
"""
import os
import subprocess
import sys
import tempfile

from desktopdriver import Desktop, Failure, run_test, window_titles
from desktopdriver.ending import environment, expect_one_line, run_alone, run_cases

PROGRAM = sys.argv[1]
SPLASH = window_titles(sys.argv[2], "splash")["splash"]


def session(**changes):
    """A Wayland session's environment whose socket names no compositor,
    with `changes` (None unsets)."""
    return environment(dict({"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "no-compositor",
                              "QT_QPA_PLATFORM": None}, **changes))


def on_x11(desktop):
    def case():
        program = desktop.start_program([PROGRAM], quiet=False, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=session())
        splash = program.window(SPLASH, "dialog")
        # the splash is an X window: xdotool, which knows only X, finds it
        if not subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)],
                              capture_output=True).stdout.split():
            raise Failure("the splash %r is not an X window" % splash.name)
        program.process.terminate()
        program.process.wait()
        return "the splash on X11"
    return case


def no_display():
    expect_one_line(*run_alone(PROGRAM, session(DISPLAY=None)), saying="cannot show any window")
    return "one line, status 1"


def compositor_ends(desktop):
    def case():
        weston = desktop.start_weston()
        with tempfile.TemporaryFile("w+") as stderr:
            env = dict(os.environ, QT_QPA_PLATFORM="wayland")
            program = desktop.start_program([PROGRAM], quiet=False, stdout=subprocess.DEVNULL, stderr=stderr,
                                            env=env)
            program.window(SPLASH, "dialog")
            weston.terminate()
            status = program.end()
            stderr.seek(0)
            said = stderr.read()
        # said only where Qt's own message is recognised (ToolkitWorkarounds.h)
        return expect_one_line(status, said, saying="the display went away")
    return case


def test():
    with Desktop() as desktop:
        return run_cases([
            ("no compositor, an X display", on_x11(desktop)),
            ("no compositor, no X display", no_display),
            ("the compositor ends", compositor_ends(desktop)),
        ])


run_test(test)
