#!/usr/bin/python3
# Meets the real program as a screen reader does, through the accessibility
# bus, on a private desktop: reads the word list in Unicode, opens the
# on-screen keyboard, presses a letter key by its action and reads the search
# box, then answers the exit confirmation.
# Usage: screen_reader_end_to_end.py PROGRAM WINDOW_TABLE
import sys

from desktopdriver import Desktop, Failure, press, run_test, text_of, window_titles

SEARCH_BOX = "Pebble's Search Engine"


def test():
    titles = window_titles(sys.argv[2], "main", "keyboard", "exit")
    with Desktop() as desktop:
        program = desktop.start_program([sys.argv[1]], quiet=False)

        def window(name, role="frame"):
            return lambda: program.window(titles[name], role)

        main, keyboard, confirmation = window("main"), window("keyboard"), window("exit", "dialog")

        def word_list():
            return program.control(main(), "", "list")

        def button(where, name):
            return lambda: press(program.control(where(), name, "push button"))

        steps = [
            # what is done,                  then what is read,      from,                               its value
            (None,                           "rows in the list",     lambda: word_list().childCount,     66),
            (None,                           "the first row",        lambda: word_list()[0].name,        "অকিলেসেঁ"),
            (button(main, titles["keyboard"]), "the keyboard window", lambda: keyboard().name,           titles["keyboard"]),
            (button(keyboard, "ক"),          "the search box",       lambda: text_of(program.control(main(), SEARCH_BOX, "text")), "ক"),
            (button(main, "Exit"),           "the confirmation",     lambda: confirmation().description, "Are you sure you want to Exit?"),
        ]
        for action, what, read, expected in steps:
            if action:
                action()
            program.expect(what, read, expected)
        button(confirmation, "Yes")()
        status = program.end()
        if status != 0:
            raise Failure("the program ended with status %d after Yes" % status)
    return "%d steps passed" % (len(steps) + 1)


run_test(test)
