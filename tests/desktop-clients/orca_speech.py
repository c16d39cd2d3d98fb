#!/usr/bin/python3
# The program with the real Orca screen reader, keyboard only, on a private
# desktop with a window manager: each step presses keys and waits for what
# Orca must say (read from its debug log, "SPEECH OUTPUT" lines; no audio is
# needed). The checks hold for Orca 43 (Debian 12) and Orca 48 (Debian 13):
# each states what a user must hear, in the words either version uses.
# Usage: orca_speech.py PROGRAM [--transcript]
# --transcript prints everything Orca said, step by step, and goes on past a
# step that fails (to compare one build with another).
import os
import re
import sys

from desktopdriver import Desktop, Failure, run_test, wait_for

# Each step: a name, the keys pressed (X key names; "type:TEXT" types TEXT),
# and what Orca must say after them: a list, in that order; a set, in any
# order (Orca 48 reads a box's description before its role, Orca 43 after
# its text). Of a tuple, any one: the two versions' words for the same thing
# ("push button", "button"), or Orca 43 telling a deleted selection by its
# text or as "Selection deleted", depending on whether it has read the
# selection before the deletion. "log:TEXT" is a line of the log itself,
# such as Orca having handled an event.
STEPS = [
    ("start-up", [], ["Pebble's Latin Loan word Dictionary", "Pebble's Search Engine text"]),
    # The list's match is heard after the letter, without leaving the box.
    ("type glyph codes K j: the match", ["K", "j"], ["j", "কল-এল-সাদে"]),
    ("arrow left: the reader stays in the search box", ["Left"], ["ল"]),
    ("arrow left again", ["Left"], ["ক"]),
    ("Delete at the start: the letter now at the caret, then the match", ["Delete"], ["delete", "ল", "লাল"]),
    ("End, then a letter no headword goes on with", ["End", "type:K"], ["K", "No word matches"]),
    ("BackSpace at the end speaks the deleted letter, then the match", ["BackSpace"], ["ক", "লাল"]),
    ("BackSpace the last letter: the box is empty, nothing matches or is told", ["BackSpace"], ["ল"]),
    ("type Unicode: the match", ["type:কল"], ["কল-এল-সাদে"]),
    ("select all (once Orca has read the selection)", ["ctrl+a"],
     [("log:OBJECT EVENT: object:text-selection-changed", "selected")]),
    # Orca 48's words for a deleted selection are "Text unselected".
    ("delete the selection", ["BackSpace"], [("Selection deleted", "কল", "Text unselected")]),
    ("type again", ["K", "j"], ["j", "কল-এল-সাদে"]),
    # The whole list's size, though only nine rows are in view (Orca 48
    # counts the rows showing unless the list tells its size).
    ("Tab enters the list on its row", ["Tab"], ["Brain Word", "List with 66 items", "কল-এল-সাদে"]),
    ("list navigation", ["Down"], ["কেডুআল"]),
    ("the meaning box and the origin", ["Tab"],
     {"Historical Morphology", "read only text", "দাঁড়", "Origin: চর্যাপদ এর ব্যাকরণ"}),
    ("Tab order: minimise", ["Tab"], [("Minimise push button", "Minimise button")]),
    ("Tab order: exit", ["Tab"], [("Exit push button", "Exit button")]),
    ("the exit dialog", ["Return"], ["Are you sure you want to Exit?", ("Yes push button", "Yes button")]),
]
# Said nowhere in the session, but as the echo of a key pressed (its name
# alone, in small letters): key bindings after names, the old name.
NEVER = ["return", "Minimized"]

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
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
# A phrase is heard when an utterance holds it as whole words: "ল" is not
# heard in "লাল" (Bengali letters and signs count as word characters).
WORD = r"[\w\u0980-\u09FF\u200C\u200D]"


def heard_at(utterance, phrase, start=0):
    """Where the phrase ends in the utterance, looking from `start`; None if not there."""
    match = re.compile(r"(?<!%s)%s(?!%s)" % (WORD, re.escape(phrase), WORD)).search(utterance, start)
    return match.end() if match else None


def says(utterance, phrase):
    return heard_at(utterance, phrase) is not None


def found_in(line, said, phrase, start):
    """Where a wanted phrase ends in a log line (`said`: its speech, if it is
    speech), looking from `start`; "log:TEXT" takes the whole line. None if
    not there."""
    if phrase.startswith("log:"):
        return len(line) if phrase[4:] in line else None
    return heard_at(said.group(1), phrase, start) if said else None


class OrcaLog:
    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.readlines()
        except FileNotFoundError:
            return []

    def heard(self, since, phrases):
        """What Orca said since line `since`, and whether that includes the
        phrases (in order, unless they are a set)."""
        lines = self.lines()[since:]
        spoken = [m.group(1) for m in map(SPEECH.search, lines) if m]
        if isinstance(phrases, (set, frozenset)):
            return spoken, all(any(says(line, phrase) for line in spoken) for phrase in phrases)
        # One utterance may hold several phrases in turn (Orca 48 says a
        # list's name and its size at once).
        at = 0
        for line in lines:
            said = SPEECH.search(line)
            start = 0
            while at < len(phrases):
                wanted = phrases[at] if isinstance(phrases[at], tuple) else (phrases[at],)
                ends = [end for end in (found_in(line, said, w, start) for w in wanted) if end is not None]
                if not ends:
                    break
                at, start = at + 1, min(ends)
        return spoken, at == len(phrases)

    def wait(self, what, since, phrases, watching):
        """What Orca said, once it has said the phrases; a Failure tells what it said instead."""
        try:
            wait_for(what, lambda: self.heard(since, phrases)[1], watching=watching)
        except Failure as failure:
            if watching.poll() is not None:
                raise
            raise Failure("%s: expected %r, Orca said %r" % (what, phrases, self.heard(since, phrases)[0])) \
                from failure
        return self.heard(since, phrases)[0]


def test():
    transcript = "--transcript" in sys.argv[2:]
    with Desktop(window_manager=True, QT_IM_MODULE="") as desktop:
        log = OrcaLog(os.path.join(desktop.home, "orca.log"))
        orca = desktop.start([sys.executable, "-c", LAUNCHER, log.path, os.path.join(desktop.home, "orca-prefs")])
        log.wait("Orca on", 0, ["Screen reader on"], orca)
        program = desktop.start_program([sys.argv[1]])

        heard, failures = [], []
        for name, keys, phrases in STEPS:
            since = len(log.lines())
            for key in keys:
                if key.startswith("type:"):
                    desktop.type(key[5:])
                else:
                    desktop.key(key)
            try:
                heard.append((name, log.wait(name, since, phrases, program.process)))
            except Failure as failure:
                heard.append((name, log.heard(since, phrases)[0]))
                failures.append(str(failure))
                if not transcript:
                    break
        for name, said in heard:
            for line in said:
                if re.fullmatch(r"[a-z ]+", line):
                    continue  # the echo of a key
                failures += ["%s: Orca said %r" % (name, line) for word in NEVER
                             if re.search(r"\b%s\b" % re.escape(word), line)]
        if transcript:
            for name, said in heard:
                print("## " + name)
                for line in said:
                    print("    " + line)
        if failures:
            raise Failure("\nFAIL: ".join(failures))
        if not transcript:
            desktop.key("Return")  # Yes
            program.end()
    return "%d steps passed" % len(STEPS)


run_test(test)
