// The word list taking the keyboard focus (Tab, or its window becoming
// active again) selects nothing: the row and the displays stay as the search
// left them. Without the focus, its selected row still shows plainly.
#include "windows/MainWindow.h"
#include "windows/SplashWindow.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace testing_support;

using testing_support::Program;
using testing_support::SplashTimer;

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(QColor colour) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void activate(QWidget& window) {
    // Deprecated in Qt 6.8, but synchronous on every version, as the tests need.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
}

}  // namespace

TEST(MainWindow, FocusOnTheListSelectsNoRow) {
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason}) {
        Program program;
        program.owner.window<windows::SplashWindow>().present();
        emit SplashTimer(program.owner.window<windows::SplashWindow>()).timeout();
        windows::MainWindow& main = program.owner.window<windows::MainWindow>();
        activate(main);
        testing_support::Type(*searchBox(main).lineEdit(), QStringLiteral("zzz"));  // no headword begins so
        wordList(main).setFocus(reason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(wordList(main).hasFocus());
        EXPECT_EQ(wordList(main).currentRow(), -1) << reason;
        EXPECT_EQ(meaningBox(main).text(), QString()) << reason;
    }
}

// The search selects a row while the focus stays in the search box: that row
// stands out from the others by the highlight colour (contrast at least
// 3 : 1, measured right of its text), on every style the program can get
// and whatever the palette gives a selection without the focus.
TEST(MainWindow, TheSearchedRowShowsWithoutTheFocus) {
    for (const char* name : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(name)));
        ASSERT_TRUE(style) << name;
        Program program;
        program.owner.window<windows::SplashWindow>().present();
        emit SplashTimer(program.owner.window<windows::SplashWindow>()).timeout();
        windows::MainWindow& main = program.owner.window<windows::MainWindow>();
        wordList(main).setStyle(style.get());
        // An unfocused selection as Windows' own palette gives it: the pale grey of a window.
        QPalette palette = wordList(main).palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xf0, 0xf0, 0xf0));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
        wordList(main).setPalette(palette);
        activate(main);
        searchBox(main).lineEdit()->setFocus();
        testing_support::Type(*searchBox(main).lineEdit(), QStringLiteral("Kj"));
        QCoreApplication::processEvents();
        ASSERT_TRUE(searchBox(main).lineEdit()->hasFocus()) << name;
        const int selected = wordList(main).currentRow();
        ASSERT_GE(selected, 1) << name;
        const QImage picture = main.grab().toImage();
        const auto colourAt = [&](int row) {
            const QRect box = wordList(main).visualItemRect(wordList(main).item(row));
            const QPoint inside = wordList(main).viewport()->mapTo(&main, QPoint(box.right() - 2, box.center().y()));
            return picture.pixelColor(inside * picture.devicePixelRatio());
        };
        const QColor row = colourAt(selected), other = colourAt(selected - 1);
        EXPECT_GE(contrast(row, other), 3.0) << name << ": the selected row " << row.name().toStdString()
                                             << " beside " << other.name().toStdString();
    }
}
