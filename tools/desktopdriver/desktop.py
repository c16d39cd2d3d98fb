"""A private desktop: an Xvfb display of its own (Xvfb picks a free number
and tells it through -displayfd), optionally a window manager (openbox), and
(unless session=False) a private D-Bus session with its AT-SPI bus, and a
private home and XDG_RUNTIME_DIR. This process's environment becomes the
desktop's, so that pyatspi (imported after start-up) and every process
started reach this desktop only."""
import os
import re
import select
import shutil
import subprocess
import tempfile

from .processes import end_all
from .waiting import Failure, wait_for


class Desktop:
    def __init__(self, screen="1024x768x24", window_manager=False, session=True, dpi=None, **environment):
        """`dpi`: the resolution the X server reports (Xvfb's own default
        when None)."""
        self.screen = screen
        self.dpi = dpi
        self.window_manager = window_manager
        self.session = session
        self._lent_keys = set()  # keysyms given a spare key (see type)
        self.extra = environment
        self.started = []

    # ------------------------------------------------------------ start-up
    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        for variable in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "XAUTHORITY"):
            os.environ.pop(variable, None)
        self.display = self._start_xvfb()
        os.environ.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        if self.session:
            self._start_session()
        if self.window_manager:
            self.start_window_manager()
        os.environ.update(self.extra)

    def start_window_manager(self):
        """Starts openbox on this display and waits until it has taken the
        root window. No session management: it would join the session of
        whoever runs the tests."""
        manager = self.start(["openbox", "--sm-disable"])
        wait_for("window manager on the root window",
                 lambda: "window id" in self._output(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                 watching=manager)

    def _start_session(self):
        self.home = tempfile.mkdtemp(prefix="desktop-home.")
        self.runtime = tempfile.mkdtemp(prefix="desktop-runtime.")  # made 0700, as the desktop's must be
        folders = {"XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data", "XDG_CACHE_HOME": "cache"}
        for folder in folders.values():
            os.makedirs(os.path.join(self.home, folder))
        os.environ.update({variable: os.path.join(self.home, folder) for variable, folder in folders.items()})
        os.environ.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8",
                          GSETTINGS_BACKEND="memory", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
        # Asking for its address starts the accessibility bus (D-Bus activation).
        wait_for("accessibility bus", lambda: self._output(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
             "--method", "org.a11y.Bus.GetAddress"]).startswith("('unix:"))

    def _start_xvfb(self):
        """Starts the display; its number, as DISPLAY gives it."""
        # -noreset: an X server resets when its last client leaves, and drops
        # whoever connects meanwhile.
        ready, told = os.pipe()
        resolution = ["-dpi", str(self.dpi)] if self.dpi else []
        self.xvfb = xvfb = self.start(["Xvfb", "-displayfd", str(told), "-screen", "0", self.screen, *resolution,
                                       "-nolisten", "tcp", "-noreset"], pass_fds=[told])
        os.close(told)
        number = b""
        with os.fdopen(ready, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                if not select.select([pipe], [], [], 30)[0]:
                    raise Failure("Xvfb told no display number within 30 s")
                part = pipe.read(16)
                if not part:
                    raise Failure("Xvfb ended before it accepted clients (status %s)" % xvfb.poll())
                number += part
        return ":" + number.decode().strip()

    def _start_session_bus(self):
        socket = os.path.join(self.runtime, "bus")
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket])
        wait_for("session bus socket", lambda: os.path.exists(socket), watching=bus)
        return "unix:path=" + socket

    @staticmethod
    def _output(args):
        return subprocess.run(args, capture_output=True, text=True).stdout

    # ------------------------------------------------------------ processes
    def start(self, args, quiet=True, **options):
        """Starts a process on this desktop; it is ended with the desktop."""
        if quiet:
            options.setdefault("stdout", subprocess.DEVNULL)
            options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, stdin=subprocess.DEVNULL, **options)
        self.started.append(process)
        return process

    def end_display(self):
        """Ends the X server under whatever runs on it, as a display that goes away."""
        self.xvfb.terminate()
        self.xvfb.wait(timeout=30)

    def start_weston(self):
        """Starts weston on this display, as a window of it, with a Wayland
        socket of its own in this desktop's private runtime folder; returns
        its process once the socket takes clients. WAYLAND_DISPLAY names it."""
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n"
                      "[input-method]\npath=/bin/true\n")
        weston = self.start(["weston", "--backend=x11-backend.so", "--socket=wayland-desktop",
                             "-c", config, "--log=" + os.path.join(self.runtime, "weston.log")])
        socket = os.path.join(self.runtime, "wayland-desktop")
        wait_for("weston's socket", lambda: os.path.exists(socket + ".lock") and os.path.exists(socket),
                 watching=weston)
        os.environ["WAYLAND_DISPLAY"] = "wayland-desktop"
        return weston

    def start_program(self, args, **options):
        from .accessible import Program  # pyatspi only once the buses are this desktop's
        return Program(self.start(args, **options))

    def __exit__(self, *exception):
        end_all(self.started)
        for folder in (getattr(self, "home", None), getattr(self, "runtime", None)):
            if folder:
                shutil.rmtree(folder, ignore_errors=True)
        return False

    # ------------------------------------------------------------ input
    @staticmethod
    def key(*names):
        """Presses keys by their X names, one after another ("ctrl+a")."""
        for name in names:
            subprocess.run(["xdotool", "key", name], check=True)

    def type(self, text):
        """Types text. A character no key has gets a spare key of its own,
        kept for the session, before it is pressed: xdotool lends one only
        for the press and takes it back at once, and a program that reads
        the keyboard's map after that loses the character."""
        for character in text:
            if ord(character) < 0x80:
                subprocess.run(["xdotool", "type", character], check=True)
                continue
            keysym = "U%04X" % ord(character)
            if keysym not in self._lent_keys:
                spare = [int(code) for code, bound in re.findall(r"keycode\s+(\d+) =(.*)",
                                                                 self._output(["xmodmap", "-pke"]))
                         if not bound.strip()]
                if not spare:
                    raise Failure("no spare key on the keyboard for %r" % character)
                subprocess.run(["xmodmap", "-e", "keycode %d = %s" % (spare[-1], keysym)], check=True)
                self._lent_keys.add(keysym)
            subprocess.run(["xdotool", "key", keysym], check=True)

    @staticmethod
    def click(obj):
        """Clicks the middle of an accessible object on the screen."""
        import pyatspi
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True)
