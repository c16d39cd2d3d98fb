// The main window shown and active, its search box focused, as the program
// leaves it after the splash.
#pragma once

#include "WindowTestSupport.h"
#include "windows/MainWindow.h"

#include <QApplication>

namespace testing_support {

inline windows::MainWindow& OpenActiveMain(Program& program) {
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    main.present();
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    return main;
}

}  // namespace testing_support
