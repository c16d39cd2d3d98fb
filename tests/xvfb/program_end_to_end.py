#!/usr/bin/python3
"""The real program on a private X display, used with the mouse and keys as a
person would: the splash, then the main window alone; a letter typed into the
search box shows a meaning; the "x" opens the exit window, whose Yes ends the
program with status 0. Controls are found and awaited through the
accessibility tree; clicks land on the middle of what it shows.

Usage: program_end_to_end.py PROGRAM WINDOW_TABLE OUT
"""
import os
import subprocess
import sys

from desktopdriver import Desktop, Failure, child, has_state, run_test, text_of, window_titles
from desktopdriver.accessible import role

PROGRAM, WINDOW_TABLE, OUT = sys.argv[1:4]


def shot(name, obj):
    """A screenshot of what an accessible object covers on the screen."""
    import pyatspi
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    path = os.path.join(OUT, name + ".png")
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (box.width, box.height, box.x, box.y),
                    "+repage", path], check=True)
    return path


def differ(a, b):
    said = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True).stderr
    return int(float(said.split()[0])) > 20


def test():
    titles = window_titles(WINDOW_TABLE, "splash", "main", "exit")
    os.makedirs(OUT, exist_ok=True)
    with Desktop() as desktop:
        program = desktop.start_program([PROGRAM], quiet=False)
        program.window(titles["splash"], "dialog")
        main = program.window(titles["main"])
        program.wait_for("the splash gone with the main window",
                         lambda: child(program.application(), titles["splash"], "dialog") is None)

        def text_box(read_only):
            return next(c for c in main if c is not None and c.getRole() == role("text")
                        and has_state(c, "read_only") == read_only)
        search_box, meaning = text_box(False), text_box(True)
        before = shot("meaning-before", meaning)
        desktop.click(search_box)
        program.wait_for("the search box's keyboard focus", lambda: has_state(search_box, "focused"))
        desktop.type("K")
        program.wait_for("a meaning shown for K", lambda: text_of(meaning) and differ(
            before, shot("meaning-after", meaning)))

        desktop.click(program.control(main, "Exit", "push button"))
        confirmation = program.window(titles["exit"], "dialog")
        desktop.click(program.control(confirmation, "Yes", "push button"))
        status = program.end()
        if status != 0:
            raise Failure("the program ended with status %d after Yes" % status)
    return "1 passed, 0 failed"


run_test(test)
