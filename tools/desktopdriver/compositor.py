"""A Wayland compositor nested in the current X display (a private Xvfb),
so that xdotool's pointer and keys reach the windows inside it through the
compositor: weston, sway, mutter (GNOME's) or kwin (KDE's). It gets a
private XDG_RUNTIME_DIR with its own Wayland socket and its own XWayland
display, and shows a plain magenta desktop with no panel and no on-screen
keyboard. Its output is 1400x1000 at scale 1 (twice that at scale 2), at the
top-left of the X display, which must be larger.

    with Compositor("sway", scale=1) as compositor:
        subprocess.run(command, env=compositor.environment())

sway refuses to run as root: it runs as the unprivileged user nobody.
mutter and kwin draw no desktop of their own: desktop_window.py draws it, as
their X client, and tells the XWayland display they picked; they start XWayland
themselves and get a session bus of their own."""
import os
import shutil
import subprocess
import tempfile

from .frames import Grabber
from .processes import end_all, environment
from .waiting import Failure, wait_for

MAGENTA = "#ff00ff"
# The environment a desktop's own session gives its programs.
CURRENT_DESKTOP = {"mutter": "GNOME", "kwin": "KDE"}


class Compositor:
    WIDTH, HEIGHT = 1400, 1000  # the output at scale 1

    def __init__(self, name, scale=1, evidence=None):
        """evidence: a folder where a compositor that fails to start leaves
        its log and a screenshot of what it showed."""
        if name not in ("weston", "sway", "mutter", "kwin"):
            raise Failure("unknown compositor %r" % name)
        self.name, self.scale, self.evidence = name, scale, evidence
        self.width, self.height = self.WIDTH * scale, self.HEIGHT * scale
        self.started = []
        self.xauthority = None
        self.grabber = None

    # ------------------------------------------------------------ start-up
    def __enter__(self):
        try:
            self.runtime = tempfile.mkdtemp(prefix="wayland-test.")  # 0700, as a runtime folder must be
            self.socket = "wayland-test"
            getattr(self, "_start_" + self.name)()
            self._wait_until_ready()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _path(self, name):
        return os.path.join(self.runtime, name)

    def _write(self, name, text):
        with open(self._path(name), "w") as file:
            file.write(text)
        return self._path(name)

    def _run(self, args, log="log", **options):
        with open(self._path(log), "w") as output:
            self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=output,
                                            stderr=subprocess.STDOUT, **options)
        self.started.append(self.process)

    def _log_tail(self):
        try:
            with open(self._path("log"), errors="replace") as log:
                return " | ".join(log.read().splitlines()[-5:])
        except OSError:
            return ""

    def _wait(self, what, condition):
        try:
            return wait_for(what, condition, watching=self.process)
        except Failure as failure:
            kept = self._keep_evidence()
            raise Failure("%s did not start (%s): %s%s" % (self.name, failure, self._log_tail(), kept)) from failure

    def _keep_evidence(self):
        if not self.evidence:
            return ""
        os.makedirs(self.evidence, exist_ok=True)
        for name in ("log", "output"):
            if os.path.exists(self._path(name)):
                shutil.copy(self._path(name), os.path.join(self.evidence, "%s-%s.txt" % (self.name, name)))
        if getattr(self, "app_display", None):  # the X clients it was showing, and its window manager's mark
            with open(os.path.join(self.evidence, "%s-x-windows.txt" % self.name), "w") as windows:
                for command in (["xwininfo", "-root", "-tree"], ["xprop", "-root"]):
                    subprocess.run(["timeout", "10", *command, "-display", self.app_display], env=self.environment(),
                                   stdout=windows, stderr=subprocess.STDOUT)
        self._frame().save(os.path.join(self.evidence, "%s-start.png" % self.name))
        return " (its log and screen: %s)" % self.evidence

    def _start_weston(self):
        config = self._write("weston.ini", "[core]\nxwayland=true\nidle-time=0\n"
                             "[shell]\nbackground-color=0xffff00ff\npanel-position=none\nlocking=false\n"
                             "[input-method]\npath=/bin/true\n")
        self._run(["weston", "--backend=x11-backend.so", "--width=%d" % self.WIDTH, "--height=%d" % self.HEIGHT,
                   "--scale=%d" % self.scale, "--socket=" + self.socket, "--xwayland", "-c", config,
                   "--log=" + self._path("log")], log="output", env=self._compositor_environment())

        def listening():
            with open(self._path("log"), errors="replace") as log:
                for line in log:
                    if "xserver listening on display" in line:
                        return line.split("display", 1)[1].split()[0]
        self.app_display = self._wait("weston's XWayland", listening)

    def _start_sway(self):
        # The user nobody owns the runtime folder; root (the tests) reaches it
        # anyway, and its XWayland once nobody lets root in (it admits only
        # its own user).
        shutil.chown(self.runtime, "nobody")
        config = self._write("config", (
            "output * bg {magenta} solid_color\n"
            "output * mode {w}x{h} scale {scale}\n"
            "default_border none\ndefault_floating_border none\nfocus_follows_mouse no\nxwayland enable\n"
            "exec xhost +si:localuser:root >/dev/null && env >{env}.tmp && mv {env}.tmp {env}\n").format(
                magenta=MAGENTA, w=self.width, h=self.height, scale=self.scale, env=self._path("client-env")))
        self._run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                   "env", "-i", "PATH=" + os.environ["PATH"], "HOME=" + self.runtime,
                   "DISPLAY=" + os.environ["DISPLAY"], "XDG_RUNTIME_DIR=" + self.runtime,
                   "WLR_BACKENDS=x11", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1",
                   "sway", "-c", config])
        client = self._wait("sway's first client", self._client_environment)
        self.socket, self.app_display = client["WAYLAND_DISPLAY"], client["DISPLAY"]

    def _desktop_client(self):
        """mutter and kwin: a session bus of their own, and the program that
        draws their desktop as a plain magenta X window of the desktop type;
        it writes down the environment they give their clients."""
        socket = self._path("bus")
        # A bus that starts no service: no accessibility bus of the
        # compositor's own, which would announce itself on the X display's
        # root window, where the programs under test and the test look for
        # the desktop's.
        config = self._write("bus.conf", "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                             "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                             "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
        bus = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--address=unix:path=" + socket],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.started.append(bus)
        wait_for("the compositor's session bus", lambda: os.path.exists(socket), watching=bus)
        env = self._path("client-env")
        drawer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "desktop_window.py")
        client = self._write("desktop", "#!/bin/sh\nenv >%s.tmp && mv %s.tmp %s\nexec /usr/bin/python3 %s %d %d '%s'\n"
                             % (env, env, env, drawer, self.width, self.height, MAGENTA))
        os.chmod(client, 0o755)
        return client, "unix:path=" + socket

    def _client_environment(self):
        try:
            with open(self._path("client-env")) as file:
                return dict(line.rstrip("\n").split("=", 1) for line in file if "=" in line)
        except OSError:
            return None

    def _start_mutter(self):
        client, bus = self._desktop_client()
        # Nested, mutter's output is its mode in pixels, at the scale given.
        self._run(["mutter", "--wayland", "--nested", "--wayland-display=" + self.socket, "--", client],
                  env=self._compositor_environment(HOME=self.runtime, DBUS_SESSION_BUS_ADDRESS=bus,
                                        MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % (self.width, self.height),
                                        MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(self.scale)))
        self._from_desktop_client()

    def _start_kwin(self):
        client, bus = self._desktop_client()
        # The packaged kwin_wayland carries a file capability (cap_sys_resource)
        # that a container may refuse to grant ("Operation not permitted"); a
        # plain copy runs. It must keep its name: KWin's own Qt platform loads
        # only into a program called kwin_wayland. Its OpenGL compositing
        # fails on Xvfb; QPainter (KWIN_COMPOSE=Q) draws in software. No
        # animations.
        os.makedirs(self._path("bin"))
        os.makedirs(self._path(".config"))
        kwin = shutil.copy("/usr/bin/kwin_wayland", self._path("bin/kwin_wayland"))
        self._write(".config/kdeglobals", "[KDE]\nAnimationDurationFactor=0\n")
        self._run([kwin, "--x11-display", os.environ["DISPLAY"], "--xwayland", "--socket", self.socket,
                   "--width", str(self.WIDTH), "--height", str(self.HEIGHT), "--scale", str(self.scale), client],
                  env=self._compositor_environment(HOME=self.runtime, XDG_CONFIG_HOME=self._path(".config"),
                                        DBUS_SESSION_BUS_ADDRESS=bus, KWIN_COMPOSE="Q"))
        self._from_desktop_client()

    def _from_desktop_client(self):
        client = self._wait("the desktop's client", self._client_environment)
        self.app_display = client["DISPLAY"]
        self.xauthority = client.get("XAUTHORITY")

    def _environment(self, **changes):
        return environment({"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket,
                            "QT_QPA_PLATFORM": None, **changes})

    def _compositor_environment(self, **changes):
        """The compositor's own: none of the desktop's accessibility, which
        is for the programs under test (KWin is a Qt program itself, and
        would ask its bus for an accessibility bus)."""
        return self._environment(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=None, AT_SPI_BUS_ADDRESS=None, **changes)

    def _wait_until_ready(self):
        # XWayland starts on its first client; wait until it answers (a client
        # of an X server that is still starting can wait for it without end).
        def answers():
            return subprocess.run(["timeout", "10", "xprop", "-display", self.app_display, "-root", "-len", "0",
                                   "_XWAYLAND_READY"], env=self.environment(), capture_output=True).returncode == 0
        self._wait("%s's XWayland (%s)" % (self.name, self.app_display), answers)
        # Programs start on a desktop already drawn: mutter shows its own grey
        # and blue until its desktop client's first frame, seconds later on a
        # busy machine. Drawn: nearly all of the output is the desktop's
        # magenta (the pointer may be on it).
        shares = []

        def drawn():
            shares[:] = [self.share_of_desktop()]
            return shares[0] > 0.99
        try:
            self._wait("%s's desktop drawn" % self.name, drawn)
        except Failure as failure:
            raise Failure("%s; the desktop's share of the output was %s" % (failure, shares or "never read")) \
                from failure
        # The outer X server gives the keyboard to whatever window the pointer
        # is in, and the tests move the pointer out of the compositor's window
        # and back: a nested mutter that loses the keyboard so may give its
        # window none again until much later. The keyboard stays with the
        # compositor's window, as with a desktop's own display.
        location = subprocess.run(["xdotool", "mousemove", "10", "10", "getmouselocation", "--shell"],
                                  capture_output=True, text=True, check=True).stdout
        window = dict(line.split("=", 1) for line in location.split())["WINDOW"]
        subprocess.run(["xdotool", "windowfocus", window], check=True)

    def _frame(self):
        """A frame of the output, on one connection to the display it is shown on."""
        if self.grabber is None:
            self.grabber = Grabber()
        return self.grabber.grab(self.width, self.height)

    def share_of_desktop(self):
        """The share of the output's pixels that show the plain desktop."""
        return self._frame().share(MAGENTA)

    def environment(self, **changes):
        """The environment of a program on this desktop: its Wayland socket
        and XWayland display, and the session variables its own session sets;
        the program's own choice of platform (QT_QPA_PLATFORM unset)."""
        return self._environment(**{"DISPLAY": self.app_display, "XAUTHORITY": self.xauthority,
                                    "XDG_SESSION_TYPE": "wayland",
                                    "XDG_CURRENT_DESKTOP": CURRENT_DESKTOP.get(self.name, self.name), **changes})

    def __exit__(self, *exception):
        if self.grabber is not None:
            self.grabber.close()
        end_all(self.started)
        shutil.rmtree(self.runtime, ignore_errors=True)
        return False
