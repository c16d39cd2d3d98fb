#include "windows/SplashWindow.h"

#include "layouts/WindowLayouts.h"
#include "windows/ProgramFonts.h"

#include <QCloseEvent>
#include <QTimer>

#include <algorithm>

namespace windows {
namespace {

// The splash needs no font. The main window's fonts (the font database and
// the glyph font's check) are read this long before it appears: well after
// the splash is painted, and early enough that the main window does not wait.
constexpr int kFontReadLeadMs = 500;

}  // namespace

SplashWindow::SplashWindow() : SplashWindow(layouts::form7Controls()) {}

SplashWindow::SplashWindow(const layouts::Form7Controls& c)
    : BorderlessWindow(layouts::form7Layout()), giveWayTimer_(makeControl<platform::Timer>(c.giveWayTimer)) {
    connect(&giveWayTimer_, &platform::Timer::timeout, this, &SplashWindow::giveWayToMainWindow);
    QTimer::singleShot(std::max(0, giveWayTimer_.interval() - kFontReadLeadMs), Qt::PreciseTimer, this,
                       [] { registerProgramFonts(); });
    finishControls();
}

// Closing the splash stops its timer, so this runs once; the main window
// appears only after the splash has gone.
void SplashWindow::giveWayToMainWindow() {
    timeUp_ = true;
    close();
    emit finished();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    if (timeUp_) BorderlessWindow::closeEvent(event);
    else event->ignore();
}

}  // namespace windows
