#!/usr/bin/python3
"""The program ends in a defined way where it cannot go on: with no display
or one that is not there, and when the display goes away, one line on
standard error and status 1; on SIGTERM, SIGINT and SIGHUP at the splash, at
the main window and with every window open, at once and with no window left.
With the home and XDG folders unset, missing, read-only or plain files, it
runs as ever and writes nothing.

Usage: defined_failure.py PROGRAM WINDOW_TABLE
"""
import os
import pwd
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

from desktopdriver import Desktop, Failure, press, run_test, wait_for, window_titles
from desktopdriver.ending import environment, expect_one_line, run_alone, run_cases

PROGRAM = sys.argv[1]
TITLES = window_titles(sys.argv[2], "splash", "main", "keyboard", "who-we-are", "help", "terms", "magnifier", "exit")
# The main window's buttons, by accessible name, and the window each opens.
OPENERS = [("Pebble's On Screen Keyboard", "keyboard"), ("Who We Are", "who-we-are"), ("Help", "help"),
           ("Terms", "terms"), ("Quillmoor Magnifier Tool", "magnifier"), ("Exit", "exit")]
DIALOGS = {"splash", "exit"}  # the windows a screen reader calls dialogs
# What Qt itself logs whatever the program does: Qt 6.8's AT-SPI bridge, when
# a screen reader's question (here the test's own, through AT-SPI) names an
# object of a window already gone, as the splash is once the main window
# replaces it.
TOOLKIT_NOISE = ['qt.accessibility.atspi: Could not find accessible on path: "/org/a11y/atspi/accessible/']
FOLDERS = ["HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"]


def role_of(window):
    return "dialog" if window in DIALOGS else "frame"


def free_display():
    """A display number no X server has."""
    number = 900
    while os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
        number += 1
    return ":%d" % number


def ends_with_one_line(changes):
    def case():
        expect_one_line(*run_alone(PROGRAM, environment(changes)), saying="cannot show any window")
        return "one line, status 1"
    return case


def visible_windows():
    """The visible windows of the display: on a desktop with no window
    manager, only the program's."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True,
                          text=True).stdout.split()


def end_by_signal(desktop, stage, signum, changes=None):
    """Starts the program, brings it to `stage` (splash, main or every window
    open), sends `signum`, and checks that it ended at once by that signal
    and left no window. Returns its standard error and what it saw."""
    with tempfile.TemporaryFile("w+") as stderr:
        program = desktop.start_program([PROGRAM], quiet=False, stdout=subprocess.DEVNULL, stderr=stderr,
                                        env=environment(changes or {}))
        program.window(TITLES["splash"], "dialog")
        if stage != "splash":
            main = program.window(TITLES["main"])
            if stage == "every":
                for button, window in OPENERS:
                    press(program.control(main, button, "push button"))
                    program.window(TITLES[window], role_of(window))
        shown = len(visible_windows())
        program.process.send_signal(signum)
        wait_for("the program's end after %s" % signal.Signals(signum).name,
                 lambda: program.process.poll() is not None, deadline=20)
        if program.process.returncode != -signum:
            raise Failure("status %s" % program.process.returncode)
        left = visible_windows()
        if left:
            raise Failure("%d windows left" % len(left))
        stderr.seek(0)
        said = "".join(line for line in stderr.readlines() if not any(line.startswith(n) for n in TOOLKIT_NOISE))
        return said, "%d windows shown, ended by %s, none left" % (shown, signal.Signals(signum).name)


def listing(folder):
    """Everything under a folder: folders by kind and mode, files with size and time."""
    entries = []
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            entry = (path, stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode))
            entries.append(entry if stat.S_ISDIR(info.st_mode) else entry + (info.st_size, info.st_mtime_ns))
    entries.append((folder, "top", stat.S_IMODE(os.stat(folder).st_mode)))
    return sorted(entries, key=str)


# Home and XDG folders: each case makes what it needs in a fresh folder and
# gives the variables it sets (None: unset).
def all_to(path):
    return {name: path for name in FOLDERS}


def made(home, *folders, mode=0o700):
    for folder in folders:
        os.mkdir(os.path.join(home, folder), mode)
    return home


def a_file(home):
    with open(os.path.join(home, "file"), "w") as file:
        file.write("data\n")
    return all_to(os.path.join(home, "file"))


FOLDER_CASES = [
    ("unset", lambda home: {name: None for name in FOLDERS}),
    ("fresh", lambda home: dict(zip(FOLDERS, [made(home, "config", "cache", "data", "run")] +
                                    [os.path.join(home, folder) for folder in ("config", "cache", "data", "run")]))),
    ("missing", lambda home: all_to(os.path.join(home, "missing"))),
    ("read-only", lambda home: all_to(os.path.join(made(home, "locked", mode=0o555), "locked"))),
    ("a file", a_file),
    ("runtime folder open to all", lambda home: {"XDG_RUNTIME_DIR": os.path.join(made(home, "run", mode=0o777),
                                                                                 "run")}),
]


def writes_nothing(desktop, make):
    """The program stores nothing, so a folder that is unset, missing,
    read-only or a plain file changes nothing: every window opens, standard
    error stays empty and nothing is written, not even to a fresh home. (As
    root a read-only folder can still be written: the listing before and
    after is what shows it was not.) The one thing Qt itself makes is an empty
    private runtime folder where XDG_RUNTIME_DIR names none it can use: the
    one named, or runtime-USER in TMPDIR (a fresh folder of the case)."""
    def case():
        home = tempfile.mkdtemp(prefix="folders.")
        try:
            os.mkdir(os.path.join(home, "tmp"))
            changes = make(home)
            changes["TMPDIR"] = os.path.join(home, "tmp")
            runtime = [os.path.join(home, "tmp", "runtime-" + pwd.getpwuid(os.getuid()).pw_name)]
            named = changes.get("XDG_RUNTIME_DIR")
            if named and not os.path.exists(named):
                runtime.append(named)
            before = listing(home)
            stderr, seen = end_by_signal(desktop, "every", signal.SIGTERM, changes)
            for folder in runtime:
                if os.path.isdir(folder) and stat.S_IMODE(os.stat(folder).st_mode) == 0o700 and not os.listdir(folder):
                    os.rmdir(folder)
                    seen += " (Qt made its empty runtime folder %s)" % os.path.relpath(folder, home)
            if stderr:
                raise Failure("standard error was: %r" % stderr)
            written = sorted(set(listing(home)) ^ set(before), key=str)
            if written:
                raise Failure("written: %s" % written)
            return seen + ", nothing written"
        finally:
            subprocess.run(["chmod", "-R", "u+rwx", home])
            shutil.rmtree(home, ignore_errors=True)
    return case


def display_goes_away(desktop):
    """The desktop's display ends under the program (the last case: nothing
    runs on that desktop after it)."""
    def case():
        with tempfile.TemporaryFile("w+") as stderr:
            program = desktop.start_program([PROGRAM], quiet=False, stdout=subprocess.DEVNULL, stderr=stderr)
            program.window(TITLES["splash"], "dialog")
            desktop.end_display()
            status = program.end()
            stderr.seek(0)
            said = "".join(line for line in stderr if not line.startswith("QStandardPaths"))
        # said only where Qt's own message is recognised (ToolkitWorkarounds.h)
        return expect_one_line(status, said, saying="the display went away")
    return case


def test():
    cases = [
        ("no display", ends_with_one_line({"DISPLAY": None, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": None})),
        ("a display that is not there", ends_with_one_line({"DISPLAY": free_display()})),
    ]
    with Desktop(screen="2000x1200x24") as desktop:
        for stage in ("splash", "main", "every"):
            for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                cases.append(("%s %s" % (stage, signum.name[3:]),
                              lambda stage=stage, signum=signum: end_by_signal(desktop, stage, signum)[1]))
        cases += [("folders " + name, writes_nothing(desktop, make)) for name, make in FOLDER_CASES]
        cases.append(("the display goes away", display_goes_away(desktop)))
        return run_cases(cases)


run_test(test)
