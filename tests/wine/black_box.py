#!/usr/bin/env python3
"""The Windows program under Wine, used as a person would with real X input,
beside the Debian program on the same display.

  black_box.py --exe loanword-dictionary.exe --native LINUX_PROGRAM
               --typist type_text.exe --uia-probe uia_probe.exe --window-table WINDOW_TABLE
               --source SOURCE_ROOT --out DIR
               [--prefix WINEPREFIX]

Checks, in order: the splash, then the main window; the main window cut to
the same outline as the Debian program's (its X shape), with its screenshot's
corners outside it; typing "Kj" shows row 9's meaning (read back through the
Windows clipboard as Unicode Bengali), and so do Unicode Bengali and glyph
codes typed as Windows' typing tools deliver them; UI Automation reads the
root of each window the run opens (main, keyboard, help, exit); a drag on the background by (+150,
+100) with the left button, then with the right, moves the window by that
much and leaves it there; a quick click with each button on the background
of every window the program shows for more than a moment, then a move with no
button held, leaves the window where it was; the keyboard window's "K" key writes into the
search box; the help window's link is handed to the shell's "open" (Wine's
browser); "x" then "Yes" ends the program with status 0. Then, at display
scales of 150 % and 200 % (Wine's LogPixels), the main window is that much
larger and its picture is drawn as crisp as the Debian program's at the same
scale. Screenshots of
both programs are left in DIR (main-debian.png, main-windows.png, and the
difference, main-difference.png) and the number of differing pixels is
printed. Exit status 0 when every check passes.
"""
import argparse
import os
import re
import subprocess
import sys

import wine_session
from wine_session import Failure, check, wait_until

SEARCH = "Kj"
SEARCH_ROW = 9
# Bengali as Windows' typing tools deliver it (typed by type_text.exe with
# SendInput), and the row each moves the list to.
TYPED = (
    ("Unicode Bengali, as Windows' Bengali layouts and Unicode-mode tools type it", "\u0995\u09b2", 9),
    ("glyph codes, as a Bijoy-mode tool types them", "\u2021K", 10),
)
DRAG = (150, 100)


class Layouts:
    """Window titles and control boxes, from the window table."""

    def __init__(self, tool):
        self.tool = tool

    def title(self, window):
        return subprocess.run([self.tool, "--title", window], check=True, stdout=subprocess.PIPE,
                              text=True).stdout.rstrip("\n")

    def controls(self, window):
        out = subprocess.run([self.tool, "--controls", window], check=True, stdout=subprocess.PIPE,
                             text=True).stdout
        boxes = {}
        for line in out.splitlines():
            name, *numbers = line.split()
            boxes[name] = tuple(map(int, numbers))
        return boxes

    def size(self, window):
        out = subprocess.run([self.tool, "--box", window], check=True, stdout=subprocess.PIPE, text=True).stdout
        return tuple(map(int, out.split()))[2:]

    def background_point(self, window):
        """The point of the window's background where a press moves it, as
        the window table picks it for every desktop's drags."""
        out = subprocess.run([self.tool, "--background", window], check=True, stdout=subprocess.PIPE,
                             text=True).stdout
        return tuple(map(int, out.split()))


def centre(box, origin):
    x, y, w, h = box
    return origin[0] + x + w // 2, origin[1] + y + h // 2


def unicode_of(data_dir, row, field):
    with open(os.path.join(data_dir, "word-table-unicode.tsv"), encoding="utf-8") as table:
        for line in table:
            cells = line.rstrip("\n").split("\t")
            if cells[0] == str(row) and cells[1] == field:
                return cells[3]
    raise Failure(f"no {field} of row {row} in the word table")


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def web_address(source, name):
    """An address the help window opens, as layouts/WebAddresses.h writes it."""
    text = read_text(os.path.join(source, "layouts", "WebAddresses.h"))
    match = re.search(name + r'\s*=\s*"([^"]+)"', text)
    if not match:
        raise Failure(f"no {name} in layouts/WebAddresses.h")
    return match.group(1)


# UI Automation's control type of a window (UIA_WindowControlTypeId).
WINDOW_CONTROL_TYPE = "50032"


def automation_root(s, probe, title):
    """The window's UI Automation root as a Windows screen reader first reads
    it (uia_probe.exe, under its deadline): a window named by its title, of
    Qt. Wine answers for the root only, so only the root is read here."""
    result = s.run(["wine", probe, title], check=False, timeout=120)
    fields = result.stdout.rstrip("\n").split("\t")
    check(result.returncode == 0 and fields[1:] == [title, WINDOW_CONTROL_TYPE, "Qt"],
          f'UI Automation reads the root of "{title}" as a window of that name, of Qt '
          f"(status {result.returncode}: {fields[1:]})")


def copied_text(s, point):
    """What the text box at `point` gives the Windows clipboard, as X reads it."""
    s.clear_clipboard()
    s.click(*point)
    s.keys("ctrl+a", "ctrl+c")
    return wait_until("the clipboard", s.clipboard, deadline=20)


def search(s, main, controls, picture):
    """Types the search into the main window, reads its meaning back through
    the clipboard, puts the focus back in the search box and takes the
    window's picture: the same steps for both programs, so that their
    pictures compare."""
    x, y, w, h = s.geometry(main)
    s.click(*centre(controls["Text1"], (x, y)))
    s.type(SEARCH)
    shown = copied_text(s, centre(controls["Text2"], (x, y)))
    s.click(*centre(controls["Text1"], (x, y)))
    s.keys("End")
    s.settled_screenshot(picture, (x, y, w, h))
    return shown


def luminance(colour):
    """WCAG's relative luminance of an (r, g, b) colour."""
    linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in (v / 255 for v in colour)]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def selection_contrast(picture, list_box):
    """The selected row's colour and the list's background in a window's
    picture, down a column just inside the list's left edge (the background
    is its commonest colour, the selection the one furthest from it), and
    their contrast ratio."""
    x, y, w, h = list_box
    column = subprocess.run(["convert", picture, "-crop", f"1x{h - 4}+{x + 3}+{y + 2}", "-depth", "8", "txt:-"],
                            check=True, stdout=subprocess.PIPE, text=True).stdout
    colours = [tuple(int(v) for v in m.groups()) for m in re.finditer(r"\((\d+),(\d+),(\d+)", column)]
    background = max(set(colours), key=colours.count)
    selected = max(set(colours), key=lambda c: contrast(c, background))
    return selected, background, contrast(selected, background)


# The windows the main window opens: short name, the main window's control
# that opens it, and its own control that closes it.
OPENED = (
    ("keyboard", "Label6", "Image52"),
    ("who-we-are", "Label7", "Image1"),
    ("help", "Label8", "Image1"),
    ("terms", "Label9", "Image3"),
    ("magnifier", "Image2", "Image1"),
    ("exit", "Label2", "Image2"),  # "No"
)
BUTTONS = ((1, "left"), (2, "middle"), (3, "right"))
QUICK_MOVE = (100, 50)


def quick_click(s, point, button):
    """A press and release at once (as a tap, a touchpad's tap-to-click or a
    busy moment delivers them) at `point`, then a move with no button held."""
    s.xdotool("mousemove", *point, "click", button)
    s.xdotool("mousemove_relative", "--", *QUICK_MOVE)


def quick_clicks_leave_the_main_window(s, layouts, main):
    """A quick click on the main window's background with each button: the
    window stays. Reading the search box back afterwards proves the program
    has handled the move, as that input comes after it."""
    controls = layouts.controls("main")
    for button, name in BUTTONS:
        bx, by = layouts.background_point("main")
        x0, y0 = s.geometry(main)[:2]
        quick_click(s, (x0 + bx, y0 + by), button)
        copied_text(s, centre(controls["Text1"], (x0, y0)))
        after = s.geometry(main)[:2]
        check(after == (x0, y0), f"a quick {name} click on the main window's background and a move of "
                                 f"{QUICK_MOVE} left the window at {after} (it was at {(x0, y0)})")


def quick_clicks_leave_the_window(s, layouts, main, window, opener, closer):
    """A quick click on the background of a window the main window opens,
    with each button, then a click on its close control where the window
    was: the window closes. A window left on the pointer would have carried
    that control away, the pointer staying over the background point it was
    pressed at, and would stay open."""
    x, y = s.geometry(main)[:2]
    title = layouts.title(window)
    close = layouts.controls(window)[closer]
    for button, name in BUTTONS:
        s.click(*centre(layouts.controls("main")[opener], (x, y)))
        opened = s.wait_window(title)
        wx, wy = s.geometry(opened)[:2]
        bx, by = layouts.background_point(window)
        quick_click(s, (wx + bx, wy + by), button)
        s.click(*centre(close, (wx, wy)))
        try:
            s.wait_gone(title)
        except Failure:
            raise Failure(f"after a quick {name} click on the {window} window's background and a move of "
                          f"{QUICK_MOVE}, its close control was no longer where it was (the window is at "
                          f"{s.geometry(opened)[:2]}, it was at {(wx, wy)})")
        check(True, f"a quick {name} click on the {window} window's background and a move of {QUICK_MOVE} "
                    f"left it where it was")


def debian_main_window(s, native, layouts, out):
    """The Debian program's main window on the same display: its shape and
    its picture after the same search."""
    env = dict(s.env, QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([native], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main = s.wait_window(layouts.title("main"))
        shape = s.shape(main)
        picture = os.path.join(out, "main-debian.png")
        search(s, main, layouts.controls("main"), picture)
        return shape, picture
    finally:
        wine_session.end(process)


def scaled(s, args, layouts, ratio):
    """The main window at a display scale: its size, and its picture beside
    the Debian program's at the same scale (the logo, which is all picture:
    a picture drawn for a smaller scale and stretched would differ)."""
    dpi = round(96 * ratio)
    s.set_dpi(dpi)
    width, height = layouts.size("main")
    logo = [round(v * ratio) for v in (8, 8, 240, 48)]
    pictures = {}
    for name, command, env in (
            ("windows", ["wine", args.exe], {}),
            ("debian", [args.native], {"QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": str(ratio)})):
        process = subprocess.Popen(command, env=dict(s.env, **env), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            main = s.wait_window(layouts.title("main"))
            x, y, w, h = s.geometry(main)
            if name == "windows":
                check((w, h) == (int(width * ratio + 0.5), int(height * ratio + 0.5)),
                      f"at {dpi} dots per inch the main window is {w}x{h}")
            pictures[name] = s.settled_screenshot(os.path.join(args.out, f"main-{name}-{dpi}dpi.png"),
                                          (x + logo[0], y + logo[1], logo[2], logo[3]))
        finally:
            wine_session.end(process)
            s.wait_gone(layouts.title("main"))
    differing = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", pictures["windows"],
                                pictures["debian"], "null:"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True).stdout.split()[0]
    check(float(differing) <= 0.01 * logo[2] * logo[3],
          f"at {dpi} dots per inch the logo is drawn as on Debian ({differing} of {logo[2] * logo[3]} pixels differ)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--typist", required=True, help="type_text.exe of the Windows build")
    parser.add_argument("--uia-probe", required=True, help="uia_probe.exe of the Windows build")
    parser.add_argument("--native", required=True)
    parser.add_argument("--window-table", required=True)
    parser.add_argument("--source", required=True, help="the source tree (tests/data, layouts/)")
    parser.add_argument("--out", required=True)
    parser.add_argument("--prefix")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    layouts = Layouts(args.window_table)
    main_controls = layouts.controls("main")

    with wine_session.session(args.prefix) as s:
        debian_shape, debian_picture = debian_main_window(s, args.native, layouts, args.out)
        s.wait_gone(layouts.title("main"))

        # Wine's shell opens web addresses with the first of its registry's
        # browsers: a script that writes down what it was given.
        opened_file = os.path.join(args.out, "opened-address.txt")
        recorder = os.path.join(args.out, "record-address")
        with open(recorder, "w") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" > "{opened_file}"\n')
        os.chmod(recorder, 0o755)
        if os.path.exists(opened_file):
            os.remove(opened_file)
        s.run(["wine", "reg", "add", r"HKCU\Software\Wine\WineBrowser", "/v", "Browsers", "/t", "REG_SZ",
               "/d", recorder, "/f"])
        s.set_dpi(96)

        program = s.start(args.exe)
        try:
            # The splash, then the main window in its place.
            s.wait_window(layouts.title("splash"))
            print("ok   the splash is shown first")
            main = s.wait_window(layouts.title("main"))
            s.wait_gone(layouts.title("splash"))
            print("ok   the main window replaces the splash")
            automation_root(s, args.uia_probe, layouts.title("main"))

            # The outline: the window region, as the X shape Wine gives the window.
            x, y, w, h = s.geometry(main)
            shape = s.shape(main)
            check(wine_session.shape_pixels(shape) == wine_session.shape_pixels(debian_shape),
                  f"the main window's X shape is the Debian program's outline ({len(shape)} rectangles)")
            corners = os.path.join(args.out, "main-windows-corners.png")
            s.settled_screenshot(corners, (x, y, w, h))
            pixel = lambda px, py: subprocess.run(
                ["convert", corners, "-format", f"%[pixel:p{{{px},{py}}}]", "info:"],
                check=True, stdout=subprocess.PIPE, text=True).stdout
            black = {"black", "srgb(0,0,0)", "rgb(0,0,0)"}  # Xvfb's empty root
            outside = {pixel(0, 0), pixel(w - 1, 0), pixel(0, h - 1), pixel(w - 1, h - 1)}
            check(outside <= black and pixel(w // 2, 1) not in black,
                  "the screenshot's corners show the desktop behind the rounded outline")

            # A typed search selects its row and shows its meaning.
            meaning = unicode_of(os.path.join(args.source, "tests", "data"), SEARCH_ROW, "meaning")
            picture = os.path.join(args.out, "main-windows.png")
            shown = search(s, main, main_controls, picture)
            check(shown == meaning, f'typing "{SEARCH}" shows row {SEARCH_ROW}\'s meaning "{meaning}" '
                                    f'(copied as "{shown}")')
            selected, background, ratio = selection_contrast(picture, main_controls["List1"])
            check(ratio >= 3, f"with the focus in the search box the selected row (rgb{selected}) stands out from "
                              f"the list (rgb{background}): contrast {ratio:.2f} : 1")
            difference = os.path.join(args.out, "main-difference.png")
            differing = subprocess.run(["compare", "-metric", "AE", picture, debian_picture, difference],
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
            print(f"info the main window after the search differs from Debian's in {differing.split()[0]} "
                  f"of {w * h} pixels ({difference})")

            for what, text, row in TYPED:
                s.click(*centre(main_controls["Text1"], (x, y)))
                s.keys("ctrl+a", "BackSpace")
                status = s.run(["wine", args.typist, text], check=False).returncode
                meaning = unicode_of(os.path.join(args.source, "tests", "data"), row, "meaning")
                shown = copied_text(s, centre(main_controls["Text2"], (x, y)))
                check(status == 0 and shown == meaning,
                      f'{what}: "{text}" moves the list to row {row} (meaning copied as "{shown}")')

            # Drags on the background, with the left button (the caption-drag
            # move) and the right (followed by the program).
            for button, name in ((1, "left"), (3, "right")):
                bx, by = layouts.background_point("main")
                x0, y0 = s.geometry(main)[:2]
                lag = s.drag(x0 + bx, y0 + by, *DRAG, button=button, window=main)
                want = (DRAG[0] - lag[0], DRAG[1] - lag[1])
                moved = wait_until("the window to stop", lambda: (
                    lambda g: g if abs(g[0] - x0 - want[0]) <= 2 and abs(g[1] - y0 - want[1]) <= 2 else None)(
                        s.geometry(main)), deadline=20)
                before = "" if lag == (0, 0) else f" ({lag} of it before the window followed)"
                check(True, f"a {name} drag on the background by {DRAG}{before} moved the window by "
                            f"({moved[0] - x0}, {moved[1] - y0})")
                s.xdotool("mousemove_relative", "--", -60, -40)
                after = s.geometry(main)
                check(after[:2] == moved[:2], f"after the {name} drag the window stays where it was left")

            quick_clicks_leave_the_main_window(s, layouts, main)
            for opened in OPENED:
                quick_clicks_leave_the_window(s, layouts, main, *opened)

            # The keyboard window writes into the search box.
            x, y = s.geometry(main)[:2]
            s.click(*centre(main_controls["Label6"], (x, y)))
            keyboard = s.wait_window(layouts.title("keyboard"))
            automation_root(s, args.uia_probe, layouts.title("keyboard"))
            # Off the main window, as a user would put it: to the screen's left.
            kx, ky = s.geometry(keyboard)[:2]
            bx, by = layouts.background_point("keyboard")
            s.drag(kx + bx, ky + by, -kx, 0)
            kx, ky = wait_until("the keyboard at the left", lambda: (
                lambda g: g if g[0] == 0 else None)(s.geometry(keyboard)), deadline=20)[:2]
            keyboard_controls = layouts.controls("keyboard")
            # Dragged, it still leaves the keyboard to the main window: a
            # key typed on the real keyboard reaches the search box.
            s.type("K")
            typed = copied_text(s, centre(main_controls["Text1"], (x, y)))
            check(typed.endswith("\u0995"), f'after the keyboard window was dragged, "K" typed on the keyboard '
                                            f'reached the search box (copied "{typed}")')
            s.clear_clipboard()
            s.click(*centre(main_controls["Text1"], (x, y)))
            s.keys("ctrl+a", "BackSpace")
            s.click(*centre(keyboard_controls["Image14"], (kx, ky)))  # the key of "K"
            typed = copied_text(s, centre(main_controls["Text1"], (x, y)))
            check(typed == "\u0995", f'the keyboard\'s "K" key wrote "\u0995" into the search box (copied "{typed}")')
            s.click(*centre(keyboard_controls["Image52"], (kx, ky)))
            s.wait_gone(layouts.title("keyboard"))

            # The help window's link goes to the shell's "open", which Wine
            # hands to the browser of its registry: here a recorder.
            s.click(*centre(main_controls["Label8"], (x, y)))
            help_window = s.wait_window(layouts.title("help"))
            automation_root(s, args.uia_probe, layouts.title("help"))
            hx, hy = s.geometry(help_window)[:2]
            s.click(*centre(layouts.controls("help")["Label10"], (hx, hy)))
            opened = wait_until("the browser to be started", lambda: read_text(opened_file), deadline=30)
            expected = web_address(args.source, "kOnlineTermsAddress")
            check(opened.strip() == expected, f'the help window\'s link opened "{opened.strip()}" in the browser')
            s.click(*centre(layouts.controls("help")["Image1"], (hx, hy)))
            s.wait_gone(layouts.title("help"))

            # "x", then "Yes": the end, with status 0.
            s.click(*centre(main_controls["Label2"], (x, y)))
            exit_window = s.wait_window(layouts.title("exit"))
            automation_root(s, args.uia_probe, layouts.title("exit"))
            ex, ey = s.geometry(exit_window)[:2]
            s.click(*centre(layouts.controls("exit")["Image1"], (ex, ey)))
            status = program.wait(timeout=wine_session.DEADLINE)
            check(status == 0, f'"x" then "Yes" ended the program with status {status}')
        finally:
            wine_session.end(program)
        for ratio in (1.5, 2):
            scaled(s, args, layouts, ratio)
        s.set_dpi(96)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError) as error:
        print(f"FAIL {error}", file=sys.stderr)
        if getattr(error, "stderr", None):
            print(error.stderr, file=sys.stderr)
        sys.exit(1)
