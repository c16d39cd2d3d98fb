#!/usr/bin/python3
# Meets the real program as a screen reader does, through the accessibility
# bus: reads the word list in Unicode, opens the on-screen keyboard, presses
# a letter key by its action and reads the search box, then answers the exit
# confirmation. Run on an X display inside a private D-Bus session:
#   dbus-run-session -- screen-reader-end-to-end PROGRAM WINDOW_TABLE
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

program = sys.argv[1]
title = {name: subprocess.run([sys.argv[2], "--title", name], check=True, capture_output=True, text=True).stdout.rstrip("\n")
         for name in ("main", "exit")}
config = tempfile.mkdtemp()
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config)
process = subprocess.Popen([program], env=env)


def fail(message):
    process.kill()
    sys.exit("FAIL: " + message)


def wait_for(what, find):  # polls the bus for up to 20 s
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if process.poll() is not None:
            fail("%s: the program ended first, with status %d" % (what, process.returncode))
        try:
            found = find()
        except Exception:  # an object that went away while we looked
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == process.pid:
            return app


# Roles are compared as AT-SPI's numbers: their names change between
# at-spi2-core releases (a push button reads "push button" in 2.46 and
# "button" in 2.56).
def window(name, role):
    app = application()
    for child in app or []:
        if child.name == name and child.getRole() == role:
            return child


def child(parent, name, role):
    for c in parent:
        if c.name == name and c.getRole() == role:
            return c


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press"))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


main = wait_for("main window", lambda: window(title["main"], pyatspi.ROLE_FRAME))
word_list = wait_for("word list", lambda: child(main, "", pyatspi.ROLE_LIST))
if word_list.childCount != 66:
    fail("the list has %d rows" % word_list.childCount)
if word_list[0].name != "অকিলেসেঁ":
    fail("the first row reads %r" % word_list[0].name)

press(wait_for("keyboard button", lambda: child(main, "Pebble's On Screen Keyboard", pyatspi.ROLE_PUSH_BUTTON)))
keyboard = wait_for("keyboard window", lambda: window("Pebble's On Screen Keyboard", pyatspi.ROLE_FRAME))
press(wait_for("key ক", lambda: child(keyboard, "ক", pyatspi.ROLE_PUSH_BUTTON)))
search = wait_for("search box", lambda: child(main, "Pebble's Search Engine", pyatspi.ROLE_TEXT))
wait_for("ক in the search box", lambda: True if text_of(search) == "ক" else None)

press(wait_for("exit button", lambda: child(main, "Exit", pyatspi.ROLE_PUSH_BUTTON)))
confirmation = wait_for("exit confirmation", lambda: window(title["exit"], pyatspi.ROLE_DIALOG))
if confirmation.description != "Are you sure you want to Exit?":
    fail("the confirmation asks %r" % confirmation.description)
press(wait_for("Yes", lambda: child(confirmation, "Yes", pyatspi.ROLE_PUSH_BUTTON)))
try:
    status = process.wait(timeout=20)
except subprocess.TimeoutExpired:
    fail("the program did not end after Yes")
if status != 0:
    sys.exit("FAIL: the program ended with status %d" % status)
print("1 passed, 0 failed")
