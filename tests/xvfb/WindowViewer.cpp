// Shows one window of the program by name, so that it can be looked at (and
// screenshotted) without clicking through the program: window_viewer KeyboardWindow
// (a class or short name of the window table). The magnifier is opened from
// the main window with row 38 selected, and the main window shows row 8, so
// that their boxes hold text.
#include "layouts/WindowLayouts.h"
#include "platform/Application.h"
#include "frame/BorderlessWindow.h"
#include "windows/MainWindow.h"
#include "windows/WindowOwner.h"
#include "windows/ProgramFonts.h"
#include "tests/windows/WindowControls.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace testing_support;

int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "Form1";
    const layouts::WindowRow* row = layouts::findWindowRow(name);
    if (!row) {
        std::fprintf(stderr, "usage: window_viewer NAME   (a class or short name; build/layouts/window_table lists them)\n");
        return 2;
    }
    platform::Application app(argc, argv);
    // A tool of the build: an error leaving a handler ends it, with no message box to wait on.
    app.setErrorReporter([](const std::string& message) {
        std::fprintf(stderr, "error: %s\n", message.c_str());
        std::exit(1);
    });
    windows::registerProgramFonts();
    windows::WindowOwner owner;
    if (row->shortName == "main") {
        searchBox(owner.window<windows::MainWindow>()).setText(QStringLiteral("Ki"));
    } else if (row->shortName == "magnifier") {
        wordList(owner.window<windows::MainWindow>()).selectRow(38);
        magnifierButton(owner.window<windows::MainWindow>()).clicked();
    }
    owner.window(*row).present();
    return app.exec();
}
