// Where Qt itself falls short, the same on every platform: each entry says
// why, the Qt versions it was found on, and the tests that fail when Qt no
// longer matches it. What works round one desktop's own interface is beside
// that interface's code: platform/atspi/ (Linux, Qt before 6.8),
// platform/x11/ and platform/win32/. README.md's "Toolkit workarounds" lists
// them all.
#pragma once

#include <QAccessible>
#include <QString>
#include <Qt>

class QInputMethodEvent;
class QWidget;

namespace platform::workaround {

// Qt hands an accessibility event to the platform's bridge (AT-SPI, UI
// Automation) only from updateAccessibility while no update handler is
// installed (Qt 6.4 to 6.8): `ours` steps aside for that one call.
// Tests: tests/desktop-clients/orca_speech.py (Orca hears no event without it).
void sendToBridge(QAccessibleEvent* event, QAccessible::UpdateHandler ours);

// A desktop's move takes the pointer, and Qt never sees the release of the
// button that started it (Qt 6.4 to 6.8: xcb, wayland and windows): Qt
// would still count the button as held and send the pointer's events to the
// widget pressed. The release is given to the window, as if it had come.
// Tests: click-after-move in tests/wayland/desktop_checks.py, the drags of
// tests/wine/black_box.py.
void deliverLostRelease(QWidget& window, Qt::MouseButton button);

// Whether Qt's message is the one its xcb or Wayland plugin logs just before
// it ends the program because the display went away (Qt 6.4 to 6.8, in
// English: Qt does not translate it). Tests: "the display goes away" in
// tests/xvfb/defined_failure.py, "the compositor ends" in
// tests/wayland/defined_failure.py.
bool isDisplayLossMessage(const QString& message);

// Whether an input method's event commits again, unasked, the composition
// the box has just committed for it and reset: IBus does so with engines
// that ask for it (IBus 1.5.27 of Debian 12, and Debian 13's, with m17n). Tests: the keyboard clicked
// mid-composition in tests/desktop-clients/ibus_input.py.
bool isRepeatedCommit(const QInputMethodEvent& event, const QString& committedHere);

// A window's mask reaches the platform once, cut in device pixels at the
// scale of that moment, and a later change of the window's scale (another
// monitor, or the display's scale changed) leaves that cut (Qt 6.4: its
// Windows region is then a third too small at 100 to 150 %): the mask is
// handed on again whenever the window's scale changes, for as long as the
// window lives. Tests: RegionFollowsAChangeOfScale in
// tests/win32/NativeWindowTest.cpp.
void keepMaskAtScale(QWidget& window);

// A window moved to a screen of another scale factor keeps its device
// pixels, so that its size in device-independent pixels changes (Qt 6.4,
// 6.8: the offscreen platform, and other platforms' reports): a window of a
// fixed size is given that size again. Called from the window's resize
// event. Tests: MovedWindow in tests/scale/RatioChangeTest.cpp (ToolkitStill
// there fails once Qt keeps the size itself).
void keepFixedSize(QWidget& window);

}  // namespace platform::workaround
