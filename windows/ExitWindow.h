// The exit confirmation: "Yes" ends the program, "No" closes this window.
#pragma once

#include "frame/BorderlessWindow.h"

namespace windows {

class AppWindows;

class ExitWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    explicit ExitWindow(AppWindows& appWindows);

    // The window's controls, named for what they are.
    platform::Image& yesButton;
    platform::Image& noButton;

protected:
    // This window starts its move on pointer movement over its background,
    // not on a press; the move only starts while a button is held.
    void onBackgroundPress(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    void onBackgroundMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) override;

private:
    void endProgram();

    AppWindows& appWindows_;
};

}  // namespace windows
