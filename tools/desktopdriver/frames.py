"""Frames of an X display's screen, grabbed in tens of milliseconds.

A check that must see a window that shows for seconds only (the splash)
cannot wait on ImageMagick's `import`: on a busy machine it took four to six
seconds for one frame of a 2800x2000 output, so that a splash came and went
between two frames. Here libX11's XGetImage copies the pixels in C, and the
box of what is not desktop is found by byte operations over the frame; the
pointer is moved out of the way through XTest on the same connection, where
xdotool started a process for each move."""
import ctypes
import ctypes.util
import os
import subprocess


class _XImage(ctypes.Structure):  # the leading fields of Xlib's XImage
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_ALL_PLANES, _Z_PIXMAP, _LSB_FIRST = 0xFFFFFFFF, 2, 0
_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
for _size in (_x11.XDisplayWidth, _x11.XDisplayHeight):
    _size.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xtest = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
_xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
# An X error makes XGetImage return nothing, which grab() reports, rather than
# Xlib's default handler ending the process.
_IGNORE_ERRORS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
_x11.XSetErrorHandler(_IGNORE_ERRORS)


class Frame:
    """One grab of the top-left WIDTH x HEIGHT of the screen (no more than
    the screen has): 4 bytes a pixel, blue, green, red and one unused, row
    after row."""

    def __init__(self, pixels, width, height):
        self.pixels, self.width, self.height = pixels, width, height

    def box(self):
        """(x, y, width, height) of the pixels with any green, or None: on a
        magenta desktop (darkened by shadows, still without green), the
        windows, whose pictures have green in every pixel but pure black."""
        green, w = self.pixels[1::4], self.width
        rows = [green[y * w:(y + 1) * w] for y in range(self.height)]
        shown = [y for y, row in enumerate(rows) if row.count(0) != w]
        if not shown:
            return None
        left = min(w - len(rows[y].lstrip(b"\0")) for y in shown)
        right = max(len(rows[y].rstrip(b"\0")) for y in shown)
        return left, shown[0], right - left, shown[-1] + 1 - shown[0]

    def share(self, colour):
        """The share of the frame's pixels that are COLOUR ("#rrggbb")."""
        red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
        matched = -1  # every bit set: each plane's test clears the bytes of the pixels that fail it
        for plane, value in ((self.pixels[2::4], red), (self.pixels[1::4], green), (self.pixels[0::4], blue)):
            matched &= int.from_bytes(plane.translate(bytes(int(v == value) for v in range(256))), "little")
        return matched.bit_count() / (self.width * self.height)

    def save(self, path, box=None):
        """Writes the frame, or its part in BOX (x, y, width, height), as an
        image file of PATH's kind (through ImageMagick); returns PATH."""
        x, y, w, h = box or (0, 0, self.width, self.height)
        rgb = bytearray(w * h * 3)
        for row in range(h):
            start = ((y + row) * self.width + x) * 4
            line = self.pixels[start:start + w * 4]
            rgb[row * w * 3:(row + 1) * w * 3:3] = line[2::4]
            rgb[row * w * 3 + 1:(row + 1) * w * 3:3] = line[1::4]
            rgb[row * w * 3 + 2:(row + 1) * w * 3:3] = line[0::4]
        subprocess.run(["convert", "ppm:-", path], input=b"P6\n%d %d\n255\n" % (w, h) + bytes(rgb), check=True)
        return path


class Grabber:
    """A connection to the X display DISPLAY (or $DISPLAY) that grabs frames."""

    def __init__(self, display=None):
        self._display = _x11.XOpenDisplay(display.encode() if display else None)
        if not self._display:
            raise OSError("cannot open the X display %s" % (display or os.environ.get("DISPLAY", "(DISPLAY unset)")))
        self._root = _x11.XDefaultRootWindow(self._display)

    def grab(self, width, height):
        screen = _x11.XDefaultScreen(self._display)
        width = min(width, _x11.XDisplayWidth(self._display, screen))
        height = min(height, _x11.XDisplayHeight(self._display, screen))
        image = _x11.XGetImage(self._display, self._root, 0, 0, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise OSError("XGetImage gave nothing for %dx%d" % (width, height))
        try:
            got = image.contents
            if (got.bits_per_pixel, got.byte_order) != (32, _LSB_FIRST) or got.depth < 24:
                raise OSError("a frame of %d bits a pixel, depth %d, byte order %d: not 32-bit BGRX"
                              % (got.bits_per_pixel, got.depth, got.byte_order))
            line = got.bytes_per_line
            pixels = ctypes.string_at(got.data, line * height)
            if line != width * 4:  # padded rows: drop the padding
                pixels = b"".join(pixels[y * line:y * line + width * 4] for y in range(height))
            return Frame(pixels, width, height)
        finally:
            _x11.XDestroyImage(image)

    def move_pointer(self, *places):
        """Moves the pointer to each (x, y) of PLACES in turn, as a mouse
        would, once the X server has them all."""
        for x, y in places:
            _xtest.XTestFakeMotionEvent(self._display, -1, x, y, 0)
        _x11.XSync(self._display, 0)

    def close(self):
        if getattr(self, "_display", None):  # none when the display could not be opened
            _x11.XCloseDisplay(self._display)
            self._display = None

    __del__ = close
