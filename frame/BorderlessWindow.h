// What every window of the program shares: it cuts itself to the outline of
// its border shapes before anything else of its load, the user moves it by
// pressing on its background, and the desktop's close request does what the
// window's own close control does.
#pragma once

#include "platform/LayoutWindow.h"

namespace frame {

class BorderlessWindow : public platform::LayoutWindow {
    Q_OBJECT
public:
    explicit BorderlessWindow(const layouts::WindowLayout& layout);

signals:
    // A move of the window with the pointer has started.
    void dragStarted();
    // The user asked for help (F1).
    void helpWanted();

protected:
    // The outline comes first in every window's load.
    void prepareLoad() override;
    // Any mouse button pressed on the background starts a move.
    void onBackgroundPress(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) override;
    // Close requests from the desktop unload the window, as its close picture
    // does; windows without a close picture decide for themselves.
    void onDesktopClose() override;

    // Starts moving the window with the pointer while a button is held;
    // `at` is the pointer in window coordinates.
    void startDrag(Qt::MouseButtons held, QPoint at);
};

}  // namespace frame
