#!/usr/bin/python3
# The program with the real Orca screen reader, keyboard only: each step
# presses keys and waits for what Orca must say (read from its debug log,
# "SPEECH OUTPUT" lines; no audio is needed). Run on an X display with a
# window manager, inside a private D-Bus session:
#   dbus-run-session -- orca-speech PROGRAM [--transcript]
# --transcript prints everything Orca said, step by step, and goes on past a
# step that fails (to compare one build with another).
import os
import re
import subprocess
import sys
import tempfile
import time

program = sys.argv[1]
transcript = "--transcript" in sys.argv[2:]
home = tempfile.mkdtemp()
runtime = tempfile.mkdtemp()
os.chmod(runtime, 0o700)
log = os.path.join(home, "orca.log")
env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"),
           XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
           GSETTINGS_BACKEND="memory", LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           QT_IM_MODULE="")
for folder in ("config", "data", "cache"):
    os.makedirs(os.path.join(home, folder))
started = []


def start(args, **kwargs):
    process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, **kwargs)
    started.append(process)
    return process


def stop_all():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")


def log_lines():
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.readlines()
    except FileNotFoundError:
        return []


def spoken(lines):
    return [m.group(1) for m in map(SPEECH.search, lines) if m]


failures = []


def as_tuple(phrase):
    return phrase if isinstance(phrase, tuple) else (phrase,)


def wait_for(lines_from, phrases, bound=30):
    """Waits until the phrases were all said, in order, since line lines_from
    of the log ("log:TEXT": a line of the log itself, such as Orca having
    handled an event); returns what was said. A generous bound stops a step
    that never comes."""
    deadline = time.monotonic() + bound
    while True:
        lines = log_lines()[lines_from:]
        at = 0
        for line in lines:
            if at == len(phrases):
                break
            wanted = as_tuple(phrases[at])
            said = SPEECH.search(line)
            if any(w.startswith("log:") and w[4:] in line for w in wanted) or \
                    (said and any(not w.startswith("log:") and w in said.group(1) for w in wanted)):
                at += 1
        if at == len(phrases):
            return spoken(lines), True
        if time.monotonic() > deadline or app.poll() is not None:
            return spoken(lines), False
        time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *args], env=env, check=True)


# Orca's own launcher, with two changes: its debug log is written line by
# line (Orca buffers it, and the log is read while Orca runs), and it neither
# refuses to start nor hides from other Orcas of this user (other tests may
# run their own, each on its own display and bus).
LAUNCHER = """
import sys
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
exec(compile(open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
debug = launcher["debug"]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca", "-u", sys.argv[2]]
sys.exit(launcher["main"]())
"""
orca = start([sys.executable, "-c", LAUNCHER, log, os.path.join(home, "orca-prefs")],
             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
app = orca  # until the program runs, a step ends early if Orca ends
said, ready = wait_for(0, ["Screen reader on"])
if not ready:
    stop_all()
    print(open(log).read()[-3000:] if os.path.exists(log) else "no log")
    sys.exit("FAIL: Orca did not start")
app = start([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

# Each step: a name, the keys pressed (xdotool key names; "type:TEXT" types
# TEXT), and what Orca must say after them, in order (of a tuple, any one:
# Orca tells a deleted selection by its text or as "Selection deleted",
# depending on whether it has read the selection before the deletion).
steps = [
    ("start-up", [], ["Pebble's Latin Loan word Dictionary", "Pebble's Search Engine text"]),
    ("type glyph codes K j", ["K", "j"], ["j"]),
    ("arrow left: the reader stays in the search box", ["Left"], ["ল"]),
    ("arrow left again", ["Left"], ["ক"]),
    ("Delete at the start: the letter now at the caret", ["Delete"], ["delete", "ল"]),
    ("End, then BackSpace at the end speaks the deleted letter", ["End", "type:K", "BackSpace"], ["K", "ক"]),
    ("BackSpace the last letter", ["BackSpace"], ["ল"]),
    ("type Unicode", ["type:কল"], ["ল"]),
    ("select all (once Orca has read the selection)", ["ctrl+a"],
     ["log:OBJECT EVENT: object:text-selection-changed"]),
    ("delete the selection", ["BackSpace"], [("Selection deleted", "কল")]),
    ("type, then Tab enters the list on its row", ["K", "j", "Tab"], ["Brain Word", "কল-এল-সাদে"]),
    ("list navigation", ["Down"], ["কেডুআল"]),
    ("the meaning box and the origin", ["Tab"], ["Historical Morphology read only text", "দাঁড়",
                                                  "Origin: চর্যাপদ এর ব্যাকরণ"]),
    ("Tab order: minimise", ["Tab"], ["Minimise push button"]),
    ("Tab order: exit", ["Tab"], ["Exit push button"]),
    ("the exit dialog", ["Return"], ["Are you sure you want to Exit?", "Yes push button"]),
]
# Said nowhere in the session, but as the echo of a key pressed (a name,
# then a blank): key bindings after names, the old name.
never = ["return", "Minimized"]

heard = []
for name, keys, phrases in steps:
    said_from = len(log_lines())
    for key in keys:
        if key.startswith("type:"):
            xdotool("type", "--delay", "50", key[5:])
        else:
            xdotool("key", key)
    said, ok = wait_for(said_from, phrases)
    heard.append((name, said))
    if not ok:
        failures.append("%s: expected %r, Orca said %r" % (name, phrases, said))
        if not transcript:
            break

for name, said in heard:
    for line in said:
        if re.fullmatch(r"[\w ]+ ", line):
            continue  # the echo of a key
        for word in never:
            if re.search(r"\b%s\b" % re.escape(word), line):
                failures.append("%s: Orca said %r" % (name, line))

if not failures and not transcript:
    xdotool("key", "Return")  # Yes
    try:
        app.wait(timeout=30)
    except subprocess.TimeoutExpired:
        failures.append("the program did not end after Yes")
stop_all()

if transcript:
    for name, said in heard:
        print("## " + name)
        for line in said:
            print("    " + line)
for failure in failures:
    print("FAIL: " + failure)
if failures:
    sys.exit(1)
print("%d steps passed" % len(steps))
