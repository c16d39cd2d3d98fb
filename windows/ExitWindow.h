// The exit confirmation: "Yes" ends the program, "No" closes this window.
#pragma once

#include "shell/BorderlessWindow.h"

namespace windows {

class Forms;

class ExitWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit ExitWindow(Forms& forms);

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

    Forms& forms_;
};

}  // namespace windows
