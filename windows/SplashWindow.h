// The splash window: shown at start, it gives way to the main window when
// its timer first ticks.
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form7Layout.h"

namespace windows {

class SplashWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    SplashWindow();

protected:
    // The splash cannot be moved or closed by the user: it closes itself.
    void onBackgroundPress(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    void closeEvent(QCloseEvent* event) override;

signals:
    // The splash has gone: the main window is to appear.
    void finished();

private:
    explicit SplashWindow(const layouts::Form7Controls& controls);
    void giveWayToMainWindow();

    // The timer whose first tick ends the splash (layouts/Form7Layout.h).
    platform::Timer& giveWayTimer_;
    bool timeUp_ = false;
};

}  // namespace windows
