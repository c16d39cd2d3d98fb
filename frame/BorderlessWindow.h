// What every window of the program shares: it is cut to the outline of its
// border shapes as it is made, the user moves it by pressing on its
// background, and the desktop's close request closes it as the window's own
// close control does (a window that must ask first refuses it in closeEvent).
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
    // Any mouse button pressed on the background starts a move.
    void onBackgroundPress(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) override;
    // Starts moving the window with the pointer while a button is held;
    // `at` is the pointer in window coordinates.
    void startDrag(Qt::MouseButtons held, QPoint at);
};

}  // namespace frame
