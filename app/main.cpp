// Starts the dictionary: the splash window, which hands over to the main
// window. The splash needs no font and only its own picture, so everything
// else (the font database, the bundled glyph font, the other pictures) is
// read when a window first uses it.
#include "app/DisplayFailure.h"
#include "platform/Application.h"
#include "platform/NativeWindow.h"
#include "windows/WindowOwner.h"

int main(int argc, char** argv) {
    platform::native::chooseWindowSystem();
    app::reportNoDisplay();
    platform::Application app(argc, argv);
    app::reportDisplayLoss();
    QApplication::setApplicationName(QStringLiteral("loanword-dictionary"));
    QApplication::setDesktopFileName(QStringLiteral("loanword-dictionary"));

    int status = 0;
    {
        windows::WindowOwner owner;
        owner.window<windows::SplashWindow>().present();
        status = app.exec();
    }
    platform::native::endProgram(status);
    return status;
}
