#!/usr/bin/python3
# The program with real input methods: IBus and its m17n engines for Bengali
# (probhat, inscript, unijoy, itrans), on a private desktop with a window
# manager. For each engine, keys go to the search box as a user types them;
# after each, the committed text of the box and the selected row are read
# through the accessibility bus. An input method that composes (itrans) moves
# the list while it composes, as if what it shows were committed; the
# on-screen keyboard, clicked mid-composition, commits the composition first
# and leaves the focus in the search box.
# Usage: ibus_input.py PROGRAM WINDOW_TABLE [--table]
# --table prints what each step found, and goes on past a step that fails.
import os
import subprocess
import sys

from desktopdriver import (Desktop, Failure, has_state, press, run_test, selected_child,
                           text_of, wait_for, window_titles)

KA, LA = "করুণা নাবী", "কল-এল-সাদে"  # the first rows for ক and কল
# Per engine: the steps, each keys (X key names) or a click of a letter of
# the on-screen keyboard ("click:ল"), and the committed text and the
# selected row that follow.
ENGINES = [
    ("probhat", [(["k"], "ক", KA), (["l"], "কল", LA)]),
    ("inscript", [(["k"], "ক", KA), (["n"], "কল", LA)]),
    ("unijoy", [(["j"], "ক", KA), (["V"], "কল", LA)]),
    ("itrans", [(["k"], "", "(none)"), (["a"], "", KA), (["l"], "ক", "(none)"), (["a"], "ক", LA),
                (["space"], "কল ", "(none)")]),
    # A letter of the on-screen keyboard clicked while "ক" is composed: the
    # composition is committed first, and the letter follows it.
    ("itrans", [(["k", "a"], "", KA), (["click:ল"], "কল", LA)]),
]


def engine(name):
    """Makes `name` the engine and says whether it is (`ibus engine NAME`
    fails with a message while it succeeds; asking again tells)."""
    subprocess.run(["ibus", "engine", name], capture_output=True)
    return subprocess.run(["ibus", "engine"], capture_output=True, text=True).stdout.strip() == name


def test():
    table = "--table" in sys.argv[3:]
    titles = window_titles(sys.argv[2], "main", "keyboard")
    with Desktop(window_manager=True, QT_IM_MODULE="ibus") as desktop:
        address = "unix:path=" + os.path.join(desktop.runtime, "ibus-socket")
        os.environ["IBUS_ADDRESS"] = address
        daemon = desktop.start(["ibus-daemon", "--single", "--panel=disable", "--emoji-extension=disable",
                                "--cache=refresh", "--address=" + address])
        wait_for("IBus with the m17n engines", lambda: engine("m17n:bn:probhat"), watching=daemon)
        program = desktop.start_program([sys.argv[1]])
        main = program.window(titles["main"])
        search = program.control(main, "Pebble's Search Engine", "text")
        word_list = program.control(main, None, "list")
        # The main window has the keyboard focus once the search box reports it.
        program.wait_for("the focus in the search box", lambda: has_state(search, "focused"))

        def state():
            return text_of(search), selected_child(word_list)

        keyboard, results, failures = None, [], []
        for name, steps in ENGINES:
            program.wait_for("engine " + name, lambda: engine("m17n:bn:" + name))
            desktop.key("Escape")  # nothing composed is carried over
            if keyboard is None:
                press(program.control(main, titles["keyboard"], "push button"))
                keyboard = program.window(titles["keyboard"])
            press(program.control(keyboard, "Delate", "push button"))
            program.expect(name + ": the search box emptied", state, ("", "(none)"))
            for keys, text, row in steps:
                for k in keys:
                    if k.startswith("click:"):
                        desktop.click(program.control(keyboard, k[6:], "push button"))
                    else:
                        desktop.key(k)
                try:
                    program.expect("%s, keys %s" % (name, keys), state, (text, row))
                except Failure as failure:
                    failures.append(str(failure))
                focused = has_state(search, "focused")
                if not focused:
                    failures.append("%s, keys %s: the focus left the search box" % (name, keys))
                results.append((name, " ".join(keys), *state(), focused))
                if failures and not table:
                    break
            if failures and not table:
                break

    if table:
        print("| engine | keys | search box | selected row | focus in the box |")
        print("|---|---|---|---|---|")
        for r in results:
            print("| %s | %s | %s | %s | %s |" % (r[0], r[1], r[2] or "(empty)", r[3], "yes" if r[4] else "no"))
    if failures:
        raise Failure("\nFAIL: ".join(failures))
    return "%d engines passed" % len(ENGINES)


run_test(test)
