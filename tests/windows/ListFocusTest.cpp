// The word list taking the keyboard focus (Tab, or its window becoming
// active again) selects nothing: the row and the displays stay as the search
// left them.
#include "windows/MainWindow.h"
#include "windows/SplashWindow.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>

using testing_support::Program;

TEST(MainWindow, FocusOnTheListSelectsNoRow) {
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason}) {
        Program program;
        program.forms.splashWindow().present();
        program.forms.splashWindow().timer("Timer1").fire();
        windows::MainWindow& main = program.forms.mainWindow();
        // Deprecated in Qt 6.8, but synchronous on every version, as the test needs.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&main);
        QT_WARNING_POP
        testing_support::Type(*main.searchBox.lineEdit(), QStringLiteral("zzz"));  // no headword begins so
        main.wordList.setFocus(reason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(main.wordList.hasFocus());
        EXPECT_EQ(main.wordList.listIndex(), -1) << reason;
        EXPECT_EQ(main.meaningBox.text(), QString()) << reason;
    }
}
