#!/usr/bin/python3
# The program with real input methods: IBus and its m17n engines for Bengali
# (probhat, inscript, unijoy, itrans). For each engine, keys go to the search
# box as a user types them; after each, the committed text of the box and
# the selected row are read through the accessibility bus. An input method
# that composes (itrans) moves the list while it composes, as if what it
# shows were committed; the on-screen keyboard, clicked mid-composition,
# commits the composition first and leaves the focus in the search box.
# Run on an X display with a window manager, inside a private D-Bus session:
#   dbus-run-session -- ibus-input PROGRAM WINDOW_TABLE [--table]
# --table prints what each step found, and goes on past a step that fails.
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

program = sys.argv[1]
table = "--table" in sys.argv[3:]
title = {name: subprocess.run([sys.argv[2], "--title", name], check=True, capture_output=True, text=True).stdout.rstrip("\n")
         for name in ("main", "keyboard")}
home = tempfile.mkdtemp()
for folder in ("config", "cache", "data"):
    os.makedirs(os.path.join(home, folder))
address = "unix:path=" + os.path.join(home, "ibus-socket")
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
           XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"),
           GSETTINGS_BACKEND="memory", LANG="C.UTF-8", IBUS_ADDRESS=address, QT_IM_MODULE="ibus",
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
started = []
failures = []


def stop_all():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


def fail_now(message):
    stop_all()
    sys.exit("FAIL: " + message)


def wait_for(what, find, bound=30):
    """Polls until find() gives something; a generous bound stops a wait
    for something that never comes."""
    deadline = time.monotonic() + bound
    while time.monotonic() < deadline:
        if app.poll() is not None:
            fail_now("%s: the program ended first" % what)
        try:
            found = find()
        except Exception:  # an object that went away while we looked
            found = None
        if found is not None:
            return found
        time.sleep(0.05)
    return None


daemon = subprocess.Popen(["ibus-daemon", "--single", "--panel=disable", "--emoji-extension=disable",
                           "--cache=refresh", "--address=" + address],
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
started.append(daemon)
app = daemon


def engine(name):
    """Makes `name` the engine and says whether it is (`ibus engine NAME`
    fails with a message while it succeeds; asking again tells)."""
    subprocess.run(["ibus", "engine", name], env=env, capture_output=True)
    now = subprocess.run(["ibus", "engine"], env=env, capture_output=True, text=True).stdout.strip()
    return True if now == name else None


if not wait_for("IBus with the m17n engines", lambda: engine("m17n:bn:probhat")):
    fail_now("IBus did not start with the m17n engines")

app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
started.append(app)


def application():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.get_process_id() == app.pid:
            return candidate


# Roles by number: at-spi2-core names them differently from release to release
# (a push button is "button" from 2.56 on).
def child(parent, name, role):
    for c in parent:
        if c is not None and c.name == name and c.getRole() == role:
            return c


def window(name):
    return child(application(), name, pyatspi.ROLE_FRAME)


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def selected_row(word_list):
    for row in word_list:
        if row.getState().contains(pyatspi.STATE_SELECTED):
            return row.name
    return "(none)"


def found(what, find):
    """What find() gives once it gives something; the test ends without it."""
    thing = wait_for(what, find)
    if thing is None:
        fail_now("no " + what)
    return thing


main = found("main window", lambda: window(title["main"]))
search = found("search box", lambda: child(main, "Pebble's Search Engine", pyatspi.ROLE_TEXT))
word_list = found("word list", lambda: next(c for c in main if c.getRole() == pyatspi.ROLE_LIST))
# The main window has the keyboard focus once the search box reports it.
wait_for("the focus in the search box",
         lambda: True if search.getState().contains(pyatspi.STATE_FOCUSED) else None)


def key(name):
    subprocess.run(["xdotool", "key", name], env=env, check=True)


def click(button):
    box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], env=env, check=True)


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press"))


def state():
    return text_of(search), selected_row(word_list)


KA, LA = "করুণা নাবী", "কল-এল-সাদে"  # the first rows for ক and কল
# Per engine: the steps, each keys (xdotool names) or a click of a letter of
# the on-screen keyboard ("click:ল"), and the committed text and the
# selected row that follow.
engines = [
    ("probhat", [(["k"], "ক", KA), (["l"], "কল", LA)]),
    ("inscript", [(["k"], "ক", KA), (["n"], "কল", LA)]),
    ("unijoy", [(["j"], "ক", KA), (["V"], "কল", LA)]),
    ("itrans", [(["k"], "", "(none)"), (["a"], "", KA), (["l"], "ক", "(none)"), (["a"], "ক", LA),
                (["space"], "কল ", "(none)")]),
    # A letter of the on-screen keyboard clicked while "ক" is composed: the
    # composition is committed first, and the letter follows it.
    ("itrans", [(["k", "a"], "", KA), (["click:ল"], "কল", LA)]),
]

keyboard = None
results = []
for name, steps in engines:
    if not wait_for("engine " + name, lambda: engine("m17n:bn:" + name)):
        fail_now("no engine " + name)
    key("Escape")  # nothing composed is carried over
    if keyboard is None:
        press(found("keyboard button", lambda: child(main, title["keyboard"], pyatspi.ROLE_PUSH_BUTTON)))
        keyboard = found("keyboard window", lambda: window(title["keyboard"]))
    press(found("clear key", lambda: child(keyboard, "Delate", pyatspi.ROLE_PUSH_BUTTON)))
    if wait_for("an empty search box", lambda: True if state() == ("", "(none)") else None) is None:
        fail_now("%s: the search box did not empty: %r" % (name, state()))
    for keys, text, row in steps:
        for k in keys:
            if k.startswith("click:"):
                click(found("key " + k[6:], lambda: child(keyboard, k[6:], pyatspi.ROLE_PUSH_BUTTON)))
            else:
                key(k)
        reached = wait_for("%s %s" % (name, keys), lambda: True if state() == (text, row) else None)
        seen = state()
        focused = search.getState().contains(pyatspi.STATE_FOCUSED)
        results.append((name, " ".join(keys), seen[0], seen[1], focused))
        if reached is None or not focused:
            failures.append("%s, keys %s: expected %r with the focus in the search box, found %r%s" %
                            (name, keys, (text, row), seen, "" if focused else " without the focus"))
            if not table:
                break
    if failures and not table:
        break

stop_all()
if table:
    print("| engine | keys | search box | selected row | focus in the box |")
    print("|---|---|---|---|---|")
    for r in results:
        print("| %s | %s | %s | %s | %s |" % (r[0], r[1], r[2] or "(empty)", r[3], "yes" if r[4] else "no"))
for failure in failures:
    print("FAIL: " + failure)
if failures:
    sys.exit(1)
print("%d engines passed" % len(engines))
