// The splash window: shown at start, it gives way to the main window when
// its timer first ticks.
#pragma once

#include "frame/BorderlessWindow.h"

namespace windows {

class AppWindows;

class SplashWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    explicit SplashWindow(AppWindows& appWindows);

    // The timer whose first tick ends the splash.
    platform::Timer& giveWayTimer;

protected:
    // The splash cannot be moved or closed by the user.
    void onBackgroundPress(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    void onDesktopClose() override {}

private:
    void giveWayToMainWindow();

    AppWindows& appWindows_;
};

}  // namespace windows
