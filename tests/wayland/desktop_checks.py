#!/usr/bin/python3
"""The real program used as a person would on one desktop, in each mode, and
one line per check: "DESKTOP MODE CHECK ok|FAIL (why)". Each mode runs in a
fresh desktop on a private Xvfb display: "openbox" is that display itself
under openbox (plain X11, where the program always takes X11); weston, sway,
mutter and kwin are nested in it. The desktop is plain magenta, so a window
on the screen is the box of what is not magenta, and its outline is where
magenta shows through at its corners; controls are placed by the program's
window table, and what the program does is awaited through its accessibility
tree, as a screen reader sees it.

Usage: desktop_checks.py PROGRAM WINDOW_TABLE REFERENCES OUT DESKTOP RATIO MODE...
  MODE: own (the program's choice), wayland (forced), x11 (forced)
  RATIO: 1 or 2 (the compositor's scale), or a fraction (Qt's scale factor)
UPDATE_REFERENCES=1 writes the reference images instead of comparing with
them (from openbox: the X shape). QT_REFERENCE_VERSION (MAJOR.MINOR): Qt's
glyph rasterising differs between its versions, and a version that draws the
list differently keeps its own search image (references/qtMAJOR.MINOR/).
"""
import os
import shutil
import subprocess
import sys
import time
from contextlib import closing

from desktopdriver import Desktop, Failure, child, has_state, wait_for, window_titles
from desktopdriver.accessible import role
from desktopdriver.compositor import MAGENTA, Compositor
from desktopdriver.frames import Grabber

PROGRAM, WINDOW_TABLE, REFERENCES, OUT, DESKTOP, RATIO = sys.argv[1:7]
MODES = sys.argv[7:]
UPDATING = os.environ.get("UPDATE_REFERENCES") == "1"
PLATFORM = {"own": None, "wayland": "wayland", "x11": "xcb"}
# Toolkit messages on standard error that say nothing of the program, each
# with its reason:
#  - Qt 6.8's Wayland text input, when mutter 48 tells it the keyboard left a
#    surface that is already gone (the splash's, as the main window opens).
#  - Qt 6.4 at its exit with the accessibility bridge on, now and then: its
#    D-Bus thread still holds a mutex that static destruction destroys (seen
#    on mutter 43); the program has ended by then, with status 0.
TOOLKIT_NOISE = ["QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) Got leave event for surface 0x0 ",
                 "QMutex: destroying locked mutex", "QWaitCondition::wakeAll(): mutex lock failure (Invalid argument)",
                 "QWaitCondition::wakeAll(): mutex unlock failure (Invalid argument)"]


def table(*arguments):
    return subprocess.run([WINDOW_TABLE, *arguments], check=True, capture_output=True,
                          text=True).stdout.split()


def box_of(control):
    """A control's box in the main window: x, y, width, height."""
    return [int(n) for n in table("--box", "main", control)]


def middle_of(control):
    x, y, w, h = box_of(control)
    return x + w // 2, y + h // 2


def magick(*arguments, **options):
    return subprocess.run(["timeout", "30", *arguments], capture_output=True, text=True, **options).stdout.strip()


def same_image(a, b):
    return subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                          text=True).stderr.strip() == "0"


class Screen:
    """Frames of the desktop's output, and the windows found in them."""

    def __init__(self, width, height, out):
        self.width, self.height, self.out = width, height, out
        self.grabber = Grabber()  # the X display the compositor's output is shown on
        self.frame = None

    def path(self, name):
        return os.path.join(self.out, name)

    def close(self):
        """Before the display ends: Xlib ends a program whose display went first."""
        self.grabber.close()

    def park(self):
        """The pointer rests in the output's bottom-right corner, which
        frames leave out (a compositor that draws its own cursor draws it
        there). It leaves the output first: a nested compositor follows the
        pointer only after it has entered its window."""
        self.grabber.move_pointer((self.width + 20, self.height + 20), (self.width - 1, self.height - 1))

    def shot(self):
        """A frame of the output now."""
        self.frame = self.grabber.grab(self.width - 8, self.height - 8)
        return self.frame

    def keep(self, name="now.png"):
        """The last frame, saved for whoever reads a failure: its path."""
        if self.frame:
            self.frame.save(self.path(name))
        return self.path(name)

    def box(self):
        """(x, y, width, height) of everything that is not desktop in a new
        frame, or None (frames.Frame.box)."""
        return self.shot().box()

    def outline_of(self, image, outline):
        """Desktop pixels of an image as white, the rest black."""
        magick("convert", image, "-separate",
               "(", "-clone", "1", "-threshold", "0", "-negate", ")", "(", "-clone", "0", "-threshold", "0", ")",
               "(", "-clone", "0,2", "-compose", "difference", "-composite", "-threshold", "0", "-negate", ")",
               "-delete", "0-2", "-background", "white", "-compose", "multiply", "-flatten", outline)

    def crop(self, name, box):
        """BOX of the last frame, saved as NAME: its path."""
        return self.frame.save(self.path(name), box)


def xdotool(*arguments):
    subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True)


class Session:
    """One mode on one desktop: the program started in it, then the checks."""

    def __init__(self, mode, screen, environment, titles):
        self.mode, self.screen, self.titles = mode, screen, titles
        self.lines, self.failures = [], 0
        env = dict(environment)
        if PLATFORM[mode]:
            env["QT_QPA_PLATFORM"] = PLATFORM[mode]
        # Ratios the compositor cannot give (fractions, or any on X11) come from Qt.
        if "." in RATIO or (RATIO != "1" and mode == "x11"):
            env["QT_SCALE_FACTOR"] = RATIO
        self.env = env

    def result(self, check, ok, why="", note=""):
        """One check's line: `why` tells a failure, `note` a pass."""
        said = note if ok else why
        line = "%s %s %s %s%s" % (DESKTOP, self.mode, check, "ok" if ok else "FAIL", " (%s)" % said if said else "")
        print(line, flush=True)
        self.failures += not ok

    def wait(self, what, condition, deadline=30):
        try:
            return wait_for(what, condition, deadline, watching=self.process)
        except Failure as failure:
            return failure

    # ------------------------------------------------------------ checks
    def outline_is(self, name):
        """The window's box is the reference outline's size, and its outline
        matches the reference (UPDATING: becomes it, once the splash has gone)."""
        self.screen.park()  # again: a compositor may miss the pointer's moves while it starts
        box = self.screen.box()
        if not box:
            return False
        reference = os.path.join(REFERENCES, "%s-outline-ratio%s.png" % (name, RATIO))
        if UPDATING and name == "main" and magick(
                "identify", "-format", "%wx%h", os.path.join(REFERENCES, "splash-outline-ratio%s.png" % RATIO)) \
                == "%dx%d" % box[2:]:
            return False
        self.window_box = box
        outline = self.screen.path(name + "-outline.png")
        self.screen.outline_of(self.screen.crop(name + "-window.png", box), outline)
        if UPDATING:
            shutil.copy(outline, reference)
            return True
        return same_image(outline, reference)

    def splash_then_main(self):
        for name in ("splash", "main"):
            failure = self.wait("the %s's outline" % name, lambda: self.outline_is(name))
            if isinstance(failure, Failure):
                self.result("splash-then-main", False, "%s; see %s" % (failure, self.screen.keep()))
                self.result("outline", False, "no window with the reference outline; see %s" %
                            self.screen.path("*-outline.png"))
                return False
        self.result("splash-then-main", True)
        outline = self.screen.path("main-outline.png")
        w, h = (int(n) for n in magick("identify", "-format", "%w %h", outline).split())
        corners = [magick("convert", outline, "-format", "%%[pixel:p{%d,%d}]" % at, "info:")
                   for at in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1))]
        self.result("outline", all(c in ("white", "gray(255)") for c in corners),
                    "corners are not the desktop: %s" % corners)
        return True

    def search(self):
        """Typing "Kj" into the search box shows the list and the meaning of
        row 9, as the reference shows them. The keys are typed once the box
        has the keyboard: a desktop may give the window the keyboard a while
        after the click that asks for it (mutter's XWayland has been seen to
        keep the X focus on no window for many seconds)."""
        x, y = self.window_box[:2]
        sx, sy = middle_of("Text1")
        xdotool("mousemove", x + sx, y + sy, "click", 1)
        self.screen.park()
        failure = self.wait("the search box's keyboard focus", self.search_box_focused, 60)
        if isinstance(failure, Failure):
            return self.result("search", False, str(failure))
        xdotool("type", "Kj")
        # The list, the meaning box in its frame, and the origin, from the
        # list's top-left; the reference holds at least that much.
        shown = union(*(box_of(control) for control in ("List1", "Shape5", "Label10")))
        # The "Origin" caption is left out: its anti-aliasing differs between
        # a translucent and an opaque window.
        caption = box_of("Label11")
        hide = ["-fill", "black", "-draw", "rectangle %d,%d %d,%d" % (
            caption[0] - shown[0], caption[1] - shown[1],
            caption[0] + caption[2] - shown[0], caption[1] + caption[3] - shown[1])]
        size = "%dx%d+0+0" % shown[2:]
        reference = os.path.join(REFERENCES, "search-ratio1.png")
        version = os.path.join(REFERENCES, "qt%s" % os.environ.get("QT_REFERENCE_VERSION", ""), "search-ratio1.png")
        if os.path.exists(version):
            reference = version

        def shows():
            self.screen.shot()
            image = self.screen.crop("search.png", (x + shown[0], y + shown[1], shown[2], shown[3]))
            if UPDATING:
                os.makedirs(os.path.dirname(reference), exist_ok=True)
                shutil.copy(image, reference)
                return True
            compared, expected = self.screen.path("search-compared.png"), self.screen.path("search-reference.png")
            magick("convert", image, *hide, compared)
            magick("convert", reference, "-crop", size, "+repage", *hide, expected)
            return same_image(compared, expected)
        failure = self.wait("the search's list and meaning", shows)
        self.result("search", not isinstance(failure, Failure), "see %s and %s" % (self.screen.path("search.png"),
                                                                                   self.screen.keep()))

    def search_box_focused(self):
        """Whether the main window's text that is not read only (the search
        box, not the meaning box) has the keyboard focus."""
        window = child(self.program.application(), self.titles["main"], "frame")
        return any(c.getRole() == role("text") and not has_state(c, "read_only") and has_state(c, "focused")
                   for c in window if c is not None)

    def at_offset(self, x0, y0, dx, dy):
        box = self.screen.box()
        return box is not None and abs(box[0] - x0 - dx) <= 2 and abs(box[1] - y0 - dy) <= 2

    def press_background(self, button):
        """Presses on the background, the pointer coming in from outside as a
        hand's would: it enters the window and moves within it before the
        press. Returns where the window was and where it pressed."""
        self.screen.park()  # a compositor's own cursor is drawn on its output: not beside the window
        x0, y0 = self.screen.box()[:2]
        bx, by = (int(n) for n in table("--background", "main"))
        px, py = x0 + bx, y0 + by
        xdotool("mousemove", px - 5, py - 5, "mousemove", px, py, "mousedown", button)
        return x0, y0, px, py

    def drag(self, name, button, dx, dy):
        """A drag on the background moves the window with the pointer and
        ends on the release, dragged as a hand drags: it rests a moment after
        the press, then goes in small steps. A desktop's move begins only
        once it has the program's request, and takes the pointer over from
        where it is then: on Wayland the way the pointer went before that is
        not the window's, however quickly the program asks. So the pointer
        first creeps, a pixel at a time as a slow hand's, until the window
        follows; from there the window must go exactly as the pointer goes
        (within 2 px) to the drag's end, reached in ten steps. How much of
        the way went before the move is said."""
        x0, y0, px, py = self.press_background(button)
        time.sleep(0.3)
        sx, sy = (1 if dx > 0 else -1), (1 if dy > 0 else -1)
        step = 0
        while step < 50 and self.at_offset(x0, y0, 0, 0):
            step += 1
            xdotool("mousemove", px + step * sx, py + step * sy)

        def settled():
            first, second = self.screen.box(), self.screen.box()
            return first if first is not None and first == second else None
        # How far the window is behind the pointer once the creep is over:
        # the most it may lag. Two frames can agree while a busy compositor
        # still has the creep's last motions to take, so the window may catch
        # up on them later, never fall further behind.
        box = self.wait("the window to settle", settled)
        most = 0 if isinstance(box, Failure) else max(step - (box[0] - x0) * sx, step - (box[1] - y0) * sy)
        for i in range(1, 11):
            xdotool("mousemove", px + step * sx + (dx - step * sx) * i // 10, py + step * sy + (dy - step * sy) * i // 10)
            time.sleep(0.05)

        def behind():
            """How far the settled window is behind the pointer along the
            drag, (x, y): the same in both, as the creep went diagonally, at
            least none and at most the lag after the creep (within 2 px)."""
            box = settled()
            if box is None:
                return None
            lag = ((dx - (box[0] - x0)) * sx, (dy - (box[1] - y0)) * sy)
            return lag if abs(lag[0] - lag[1]) <= 2 and min(lag) >= -2 and max(lag) <= most + 2 else None
        lag = self.wait("the window at most %d px behind the pointer" % most, behind)
        xdotool("mouseup", button)
        if isinstance(lag, Failure) or most > step:
            return self.result(name, False, "window at %s, from %d %d, wanted %+d %+d less at most %d px before the "
                               "move (of %d); see %s" % (self.screen.box(), x0, y0, dx, dy, most, step,
                                                          self.screen.keep()))
        # After the release the pointer moves on; the window must stay.
        xdotool("mousemove", px + dx + 60, py + dy + 40)
        self.result(name, True, note="" if max(lag) <= 0 else "the move began %d px into the drag" % max(lag))

    def stays(self, name, button, dx, dy):
        """A drag the desktop would not end on its button's release leaves the
        window where it was, not stuck to the pointer."""
        x0, y0, px, py = self.press_background(button)
        xdotool("mousemove", px + dx // 2, py + dy // 2, "mousemove", px + dx, py + dy, "mouseup", button,
                "mousemove", px + dx + 60, py + dy + 40)
        self.screen.park()
        held = self.at_offset(x0, y0, 0, 0)
        self.result(name, held, "window at %s, from %d %d, moved; see %s" % (self.screen.box(), x0, y0, self.screen.keep()),
                    note="stays, as it must here")

    def click_after_move_and_exit(self):
        """A click on "x" after the moves lands on what is under the pointer
        and opens the exit window; its Yes (Return, once it has the
        keyboard) ends the program with status 0."""
        box = self.screen.box()
        ex, ey = middle_of("Label2")
        xdotool("mousemove", box[0] + ex, box[1] + ey, "click", 1)
        self.screen.park()

        def exit_window():
            window = child(self.program.application(), self.titles["exit"], "dialog")
            return window if window is not None and has_state(window, "showing") else None
        found = self.wait("the exit window", exit_window)
        if isinstance(found, Failure):
            self.result("click-after-move", False, str(found))
            return self.result("exit-yes", False, "no exit window")
        self.result("click-after-move", True)
        failure = self.wait("the exit window's keyboard focus", lambda: has_state(exit_window(), "active"), 60)
        if isinstance(failure, Failure):
            return self.result("exit-yes", False, str(failure))
        xdotool("key", "Return")
        note = ""
        try:
            wait_for("the program's end", lambda: self.process.poll() is not None)
        except Failure as failure:
            # Either the key never reached the window (the exit window still
            # shows, with the keyboard: the compositor lost it, and a second
            # press tells that apart from a window that ignores Return), or
            # the program hangs on its way out, which fails with its threads'
            # stacks kept beside the screenshots.
            window = exit_window()
            if window is None or not has_state(window, "active"):
                return self.result("exit-yes", False, "%s; the exit window is gone, threads: %s" % (
                    failure, self.stacks()))
            xdotool("key", "Return")
            try:
                wait_for("the program's end after a second Return", lambda: self.process.poll() is not None)
            except Failure as second:
                return self.result("exit-yes", False, "%s; %s; threads: %s" % (failure, second, self.stacks()))
            note = "the first Return never reached the exit window"
        self.result("exit-yes", self.process.returncode == 0, "status %d: %s" % (
            self.process.returncode, self.stderr()[:3]), note=note)

    def stacks(self):
        """Where each thread of the running program waits, kept in a file whose
        name is returned: their stacks by gdb where it is installed, else
        each thread's name and kernel wait channel."""
        path = self.screen.path("threads.txt")
        with open(path, "w") as out:
            if shutil.which("gdb"):
                subprocess.run(["gdb", "-batch", "-p", str(self.process.pid), "-ex", "thread apply all bt"],
                               stdout=out, stderr=subprocess.STDOUT, timeout=120)
            else:
                tasks = "/proc/%d/task" % self.process.pid
                for task in sorted(os.listdir(tasks)):
                    said = []
                    for name in ("comm", "wchan"):
                        with open(os.path.join(tasks, task, name)) as value:
                            said.append(value.read().strip())
                    out.write("%s %s\n" % (task, " ".join(said)))
        return path

    def stderr(self):
        with open(self.screen.path("stderr"), errors="replace") as said:
            return [line for line in said.read().splitlines() if not any(noise in line for noise in TOOLKIT_NOISE)]

    # ------------------------------------------------------------ the run
    def run(self, desktop):
        self.screen.park()
        with open(self.screen.path("stderr"), "w") as stderr:
            self.program = desktop.start_program([PROGRAM], quiet=False, env=self.env,
                                                 stdout=subprocess.DEVNULL, stderr=stderr)
        self.process = self.program.process
        try:
            self.screen.park()
            if self.splash_then_main() and RATIO == "1":  # at other ratios only the outline is looked at
                self.search()
                self.drag("left-drag", 1, +150, +100)
                # GNOME's compositor ends its move only on the left button's
                # release, and only it moves a Wayland window; through
                # XWayland a window cannot follow the pointer by hand there.
                if DESKTOP == "mutter":
                    self.stays("right-drag", 3, -150, -100)
                else:
                    self.drag("right-drag", 3, -150, -100)
                self.click_after_move_and_exit()
        finally:
            if self.process.poll() is None:
                self.process.terminate()
                self.process.wait()
        said = self.stderr()
        self.result("quiet", not said, said[0] if said else "")
        return self.failures


def union(*boxes):
    left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
    right, bottom = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
    return left, top, right - left, bottom - top


def main():
    titles = window_titles(WINDOW_TABLE, "main", "exit")
    # A fractional ratio comes from Qt, on an output of scale 1. The X
    # display is larger than the compositor's output.
    scale = int(RATIO) if "." not in RATIO else 1
    screen = "%dx%dx24" % (Compositor.WIDTH * scale + 100, Compositor.HEIGHT * scale + 100)
    failures = 0
    with Desktop(screen=screen, window_manager=DESKTOP == "openbox") as desktop:
        for mode in MODES:
            out = os.path.join(OUT, "%s-%s-ratio%s" % (DESKTOP, mode, RATIO))
            shutil.rmtree(out, ignore_errors=True)
            os.makedirs(out)
            if DESKTOP == "openbox":
                subprocess.run(["xsetroot", "-solid", MAGENTA], check=True)
                width, height = (int(n) for n in screen.split("x")[:2])
                with closing(Screen(width, height, out)) as shown:
                    failures += Session(mode, shown, os.environ, titles).run(desktop)
            else:
                with Compositor(DESKTOP, scale, evidence=out) as compositor, \
                        closing(Screen(compositor.width, compositor.height, out)) as shown:
                    failures += Session(mode, shown, compositor.environment(), titles).run(desktop)
    sys.exit(1 if failures else 0)


main()
