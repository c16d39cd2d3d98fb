// The exit confirmation: "Yes" ends the program, "No" closes this window.
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form9Layout.h"

namespace windows {

class ExitWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    ExitWindow();

private:
    // The window's controls, in its layout's order (layouts/Form9Layout.h).
    platform::PictureButton& noButton;
    platform::PictureButton& yesButton;

protected:
    // This window starts its move on pointer movement over its background,
    // not on a press; the move only starts while a button is held.
    void onBackgroundPress(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    void onBackgroundMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) override;

signals:
    // "Yes": the program is to end.
    void exitConfirmed();

private:
    explicit ExitWindow(const layouts::Form9Controls& controls);
};

}  // namespace windows
