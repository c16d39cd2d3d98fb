"""The desktop of mutter and kwin in the tests, drawn as their X client: one
window of the desktop type, plain in the colour given, covering the output.
It never takes the keyboard: its window hints refuse input, and it asks the
X server for nothing once it is shown. (A toolkit's desktop window claims the
keyboard as the pointer enters it and hands it back to the pointer's root as
the pointer leaves, at the server's current time, which takes it from the
window the compositor has just given it to.) It is mapped once the
compositor's window manager takes the maps of the root's windows: a window
mapped before that is adopted already mapped, and mutter 48 then never showed
it (XWayland posted no frame of it) in most of its starts on a busy machine.

Usage: desktop_window.py WIDTH HEIGHT COLOUR (#rrggbb)"""
import sys
import time

from Xlib import X, Xatom, display
from Xlib.Xutil import InputHint


def wait_for_window_manager(shown):
    """Until a window manager redirects the root's windows to itself (the
    root's event masks, of all its clients, hold SubstructureRedirect): the
    window's map is then the window manager's to do. (mutter marks the root
    as EWMH asks, _NET_SUPPORTING_WM_CHECK, before it redirects.)"""
    root = shown.screen().root
    while not root.get_attributes().all_event_masks & X.SubstructureRedirectMask:
        time.sleep(0.05)


def main():
    width, height, colour = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    shown = display.Display()
    screen = shown.screen()
    pixel = screen.default_colormap.alloc_color(*(int(colour[i:i + 2], 16) * 257 for i in (1, 3, 5))).pixel
    window = screen.root.create_window(0, 0, width, height, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
                                       background_pixel=pixel, event_mask=0)
    window.set_wm_name("desktop")
    window.set_wm_class("desktop", "Desktop")
    window.set_wm_hints(flags=InputHint, input=0)
    window.change_property(shown.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                           [shown.intern_atom("_NET_WM_WINDOW_TYPE_DESKTOP")])
    wait_for_window_manager(shown)
    window.map()
    shown.flush()
    while True:  # until the compositor ends, which closes the connection
        shown.next_event()


if __name__ == "__main__":
    main()
