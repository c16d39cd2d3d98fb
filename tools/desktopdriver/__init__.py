"""Drives the program on a private desktop of its own, as a user and a
screen reader meet it: a private Xvfb display (optionally with a window
manager), a private D-Bus session with its accessibility (AT-SPI) bus, a
private home and XDG_RUNTIME_DIR; the program's windows and controls found by
accessible role and name; keys, clicks and text. A Wayland compositor
nested in the display (compositor.py) for the Wayland desktops.

    with Desktop(window_manager=True) as desktop:
        program = desktop.start_program([binary])
        main = program.window(titles["main"])
        ...

Every wait is on a condition up to a deadline, and a wait that runs out
raises Failure naming what was awaited; run_test() turns that into "FAIL: ...".

The tests (Linux and Wine), scripts/with-xvfb and the benchmarks use it; they
find it on PYTHONPATH, which ctest and tools/python set.
"""
from .waiting import Failure, run_test, wait_for, wait_for_value
from .desktop import Desktop
from .accessible import Program, child, press, selected_child, text_of, has_state, window_titles

__all__ = ["Failure", "run_test", "wait_for", "wait_for_value", "Desktop", "Program", "child", "press", "selected_child",
           "text_of", "has_state", "window_titles"]
