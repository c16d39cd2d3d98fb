"""Wine on a private X display, for driving Windows programs as a person
would: real X input (xdotool), what X shows (xwininfo, the X shape,
screenshots) and the Windows clipboard as X sees it (xclip). The display, its
window manager, the waits and the failures are the desktop driver's
(tools/desktopdriver); the Wine prefix, Wine's commands and its display
scale are here.

Every wait has a deadline; nothing here sleeps a fixed time to let something
happen. X clients that can hang on Wine's windows (xdotool search) are not
used: windows are found in `xwininfo -root -tree`, each call under a timeout.
"""
import contextlib
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile

from desktopdriver import Desktop, Failure, wait_for
from desktopdriver.processes import end, environment  # noqa: F401 (end: the tests end their programs with it)

DEADLINE = 60.0  # seconds: a loaded machine under Wine is slow, never this slow

# Wine without its Mono and Gecko prompts, and without making desktop entries
# of this machine's user for an installer's shortcuts.
WINE_DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"


def exit_with(main):
    """Ends a test program with main()'s status; a Failure, or an error of
    the system or of a command it ran, ends it with status 1, said on
    standard error."""
    try:
        status = main()
    except (Failure, OSError, subprocess.SubprocessError) as error:
        print(f"FAIL {error}", file=sys.stderr)
        if getattr(error, "stderr", None):
            print(error.stderr, file=sys.stderr)
        status = 1
    sys.exit(status)


def check(condition, message):
    """One line of a test's report: "ok" and the message, or a Failure."""
    if not condition:
        raise Failure(message)
    print(f"ok   {message}")


def wait_until(what, probe, deadline=DEADLINE, step=0.1):
    """The desktop driver's wait for probe() to return something true: an
    empty clipboard or file is not yet an answer."""
    return wait_for(what, lambda: probe() or None, deadline, interval=step)


class Session:
    """Wine on a private desktop (the driver's: a display of its own, with no
    D-Bus session), in the prefix `prefix` (made when missing)."""

    def __init__(self, desktop, prefix):
        self.desktop = desktop
        # The desktop's environment, less what would steer a Windows program:
        # the Linux Qt platform the desktop sets (a Windows Qt would look for
        # that plugin) and the session's kind.
        self.env = environment({"WINEPREFIX": os.path.abspath(prefix), "WINEDEBUG": "-all",
                                "WINEDLLOVERRIDES": WINE_DLL_OVERRIDES, "LC_ALL": "C.UTF-8",
                                "QT_QPA_PLATFORM": None, "XDG_SESSION_TYPE": None})
        self._x11 = None
        if not os.path.isdir(os.path.join(prefix, "drive_c")):
            self.run(["wineboot", "--init"], timeout=300)
        self.run(["wineserver", "--wait"], timeout=300)

    def close(self):
        subprocess.run(["wineserver", "--kill"], env=self.env, check=False, timeout=60)

    def start_window_manager(self):
        """A window manager on the display, as a desktop has one: Wine waits
        up to two seconds for a window manager to take each window it hides."""
        self.desktop.start_window_manager()

    # ------------------------------------------------------------ processes
    def run(self, command, timeout=DEADLINE, check=True, text=True, **kwargs):
        return subprocess.run(command, env=self.env, timeout=timeout, check=check,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=text, **kwargs)

    def start(self, windows_program, *arguments):
        """A Windows program under wine; its status is the Popen's."""
        return subprocess.Popen(["wine", windows_program, *arguments], env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def wine_path(self, path):
        return self.run(["winepath", "--windows", path]).stdout.strip()

    def set_dpi(self, dpi):
        """The display's scale as Wine tells it to the programs started from
        now on (96: 100 %); none may be running. Wine 10 reads the scale once,
        when its server starts (its desktop keeps it): the server is ended
        after the change, and the next program starts a new one."""
        self.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                  "/d", str(dpi), "/f"])
        self.run(["wineserver", "--kill"], check=False)
        self.run(["wineserver", "--wait"], check=False)

    # ------------------------------------------------------------ windows
    def windows(self):
        """{title: [x11 id, ...]} of the mapped windows that have a name."""
        # xwininfo walks the tree one request at a time: a window destroyed
        # during the walk (a program closing its windows) ends the walk with
        # BadWindow ("X Error: 3: Bad Window" as xwininfo prints it). That is
        # a stale snapshot, not a failure: take another.
        for _ in range(10):
            listing = self.run(["xwininfo", "-root", "-tree"], timeout=20, check=False)
            if listing.returncode == 0 or not re.search(r"Bad ?Window", listing.stderr):
                break
        listing.check_returncode()
        out = listing.stdout
        found = {}
        for match in re.finditer(r'^\s+(0x[0-9a-f]+) "(.*)": \(.*?\)\s+\d+x\d+\+-?\d+\+-?\d+', out, re.M):
            ident, title = match.group(1), match.group(2)
            if self.viewable(ident):
                found.setdefault(title, []).append(ident)
        return found

    def viewable(self, ident):
        out = self.run(["xwininfo", "-id", ident], timeout=20, check=False).stdout
        return "Map State: IsViewable" in out

    def wait_window(self, title, deadline=DEADLINE):
        return wait_until(f'a window "{title}"', lambda: (self.windows().get(title) or [None])[0], deadline)

    def wait_gone(self, title, deadline=DEADLINE):
        wait_until(f'the window "{title}" to go', lambda: title not in self.windows(), deadline)

    def geometry(self, ident):
        """(x, y, width, height) of a window on the screen."""
        out = self.run(["xwininfo", "-id", ident], timeout=20).stdout
        value = lambda label: int(re.search(rf"{label}:\s+(-?\d+)", out).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))

    # ------------------------------------------------------------ input
    def xdotool(self, *arguments):
        self.run(["xdotool", *map(str, arguments)], timeout=30)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def drag(self, x, y, dx, dy, button=1, steps=10, window=None, creep=40):
        """Press at (x, y), move by (dx, dy) in steps, release. With `window`
        (its id), as a slow hand: the pointer first creeps a pixel at a time
        (at most `creep`) until the window follows, then goes the rest of the
        way. The program takes a press it reads only after its button is up
        for a click (a loaded machine reads it late), and the desktop's move
        takes the pointer over from where it is when it begins. Returns how
        much of the way went before the window followed."""
        self.xdotool("mousemove", x, y, "mousedown", button)
        lag = (0, 0)
        if window is not None:
            x0, y0 = self.geometry(window)[:2]
            sx, sy = (dx > 0) - (dx < 0), (dy > 0) - (dy < 0)
            step = 0
            while step < creep and self.geometry(window)[:2] == (x0, y0):
                step += 1
                self.xdotool("mousemove", x + step * sx, y + step * sy)
            wx, wy = self.geometry(window)[:2]
            lag = (step * sx - (wx - x0), step * sy - (wy - y0))
        for i in range(1, steps + 1):
            self.xdotool("mousemove", x + dx * i // steps, y + dy * i // steps)
        self.xdotool("mouseup", button)
        return lag

    def keys(self, *names):
        self.xdotool("key", "--delay", 30, *names)

    def type(self, text):
        self.xdotool("type", "--delay", 60, text)

    def clipboard(self):
        return self.run(["xclip", "-selection", "clipboard", "-out", "-target", "UTF8_STRING"],
                        timeout=20, check=False).stdout

    def clear_clipboard(self):
        subprocess.run(["xclip", "-selection", "clipboard", "-in"], input="", text=True, env=self.env,
                       timeout=20, check=True)

    # ------------------------------------------------------------ pictures
    def screenshot(self, path, box):
        x, y, w, h = box
        self.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path], timeout=60)
        return path

    def settled_screenshot(self, path, box, deadline=DEADLINE):
        """A screenshot of `box` once it shows a drawing (more than one
        colour) that has stopped changing: a window is mapped before it is
        painted, and a loaded machine paints late. A drawing seen in one of
        the two shots before counts as settled, so that a blinking caret
        does not keep it changing."""
        seen = []

        def probe():
            self.screenshot(path, box)
            pixels = self.run(["convert", path, "-depth", "8", "rgb:-"], timeout=60, text=False).stdout
            drawn = pixels != pixels[:3] * (len(pixels) // 3)
            settled = drawn and pixels in seen
            seen[:] = (seen + [pixels])[-2:]
            return settled

        wait_until(f"a settled drawing of {box}", probe, deadline, step=0.3)
        return path

    def shape(self, ident):
        """The window's X bounding shape as a sorted list of (x, y, w, h)."""
        if self._x11 is None:
            self._x11 = _X11(self.desktop.display)
        return self._x11.shape(int(ident, 16))


class _XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class _X11:
    """The X shape extension through libX11 and libXext."""

    def __init__(self, display_name):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xext = ctypes.CDLL("libXext.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XFree.argtypes = [ctypes.c_void_p]
        self.xext.XShapeGetRectangles.restype = ctypes.POINTER(_XRectangle)
        self.xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                                  ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.display = self.xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise Failure(f"cannot open {display_name}")

    def shape(self, window):
        count, ordering = ctypes.c_int(), ctypes.c_int()
        rects = self.xext.XShapeGetRectangles(self.display, window, 0, ctypes.byref(count), ctypes.byref(ordering))
        result = sorted((rects[i].x, rects[i].y, rects[i].width, rects[i].height) for i in range(count.value))
        if rects:
            self.xlib.XFree(rects)
        return result


def shape_pixels(rects):
    """The set of pixels a list of rectangles covers (to compare shapes made of
    rectangles cut differently)."""
    pixels = set()
    for x, y, w, h in rects:
        for row in range(y, y + h):
            pixels.update((col, row) for col in range(x, x + w))
    return pixels


@contextlib.contextmanager
def session(prefix=None, screen="1280x1024x24", dpi=96):
    """A Session on a fresh display of `screen` at `dpi`, in `prefix` (a
    throwaway one when None); the display and Wine's server end with it.
    end(program) ends a program started with Session.start."""
    owned = prefix is None
    prefix = prefix or tempfile.mkdtemp(prefix="wine-prefix-")
    try:
        with Desktop(screen=screen, dpi=dpi, session=False) as desktop:
            s = Session(desktop, prefix)
            try:
                yield s
            finally:
                s.close()
    finally:
        if owned:
            shutil.rmtree(prefix, ignore_errors=True)
