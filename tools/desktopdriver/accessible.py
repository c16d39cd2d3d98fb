"""The program as the accessibility bus shows it: its application, windows
and controls found by role and accessible name. Roles are given by their
AT-SPI names ("push button") and compared as AT-SPI's numbers: the names
change between at-spi2-core releases (a push button reads "button" from 2.56)."""
import subprocess

import pyatspi

from .waiting import wait_for, wait_for_value


def role(name):
    return getattr(pyatspi, "ROLE_" + name.upper().replace(" ", "_"))


def child(parent, name=None, role_name=None):
    """The first child of `parent` with that accessible name and role (None:
    any), or None."""
    wanted = role(role_name) if role_name else None
    for c in parent or []:
        if c is not None and (name is None or c.name == name) and (wanted is None or c.getRole() == wanted):
            return c


def has_state(obj, state):
    return obj.getState().contains(getattr(pyatspi, "STATE_" + state.upper()))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def selected_child(parent):
    """The name of the selected child (a list's row), or "(none)"."""
    for c in parent:
        if has_state(c, "selected"):
            return c.name
    return "(none)"


def press(obj):
    """Presses a button through its "Press" action, as a screen reader does,
    and waits for its click: a button of Qt's shows itself pressed for a
    moment first, and clicks as it comes up (or goes, with its window)."""
    actions = obj.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press"))

    def up():
        try:
            return not has_state(obj, "pressed")
        except Exception:  # gone with the window its click closed
            return True
    wait_for("the press of %r to click" % obj.name, up)


def window_titles(window_table, *names):
    """The titles of windows by class or short name, from the program's window
    table (the window_table tool prints them)."""
    return {name: subprocess.run([window_table, "--title", name], check=True, capture_output=True,
                                 text=True).stdout.rstrip("\n") for name in names}


class Program:
    """A running program and waits for its accessible objects; every wait
    fails at once if the program ends."""

    def __init__(self, process):
        self.process = process

    def wait_for(self, what, condition, **options):
        return wait_for(what, condition, watching=self.process, **options)

    def expect(self, what, read, expected, **options):
        return wait_for_value(what, read, expected, watching=self.process, **options)

    def application(self):
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.get_process_id() == self.process.pid:
                return candidate

    def window(self, name, role_name="frame"):
        """Waits for a top-level window of the program by title and role."""
        return self.wait_for("%s %r" % (role_name, name), lambda: child(self.application(), name, role_name))

    def control(self, parent, name, role_name):
        """Waits for a control of a window by accessible name and role."""
        return self.wait_for("%s %r" % (role_name, name), lambda: child(parent, name, role_name))

    def end(self, deadline=30):
        """Waits for the program to end; returns its exit status."""
        return wait_for("the program's end", lambda: self.process.poll() is not None, deadline) and \
            self.process.returncode
