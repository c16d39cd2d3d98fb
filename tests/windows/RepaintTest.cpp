// A control's repaint after a search draws the window's background under it
// from what the window kept of its picture: the pixels must be those of a
// whole paint, at every pixel ratio a screen may have.
#include "WindowTestSupport.h"

#include "windows/MainWindow.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace testing_support;

namespace {

QImage Blank(const QWidget& window, qreal ratio) {
    QImage image(static_cast<int>(std::ceil(window.width() * ratio)), static_cast<int>(std::ceil(window.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

class ControlRepaint : public testing::TestWithParam<qreal> {};

TEST_P(ControlRepaint, DrawsWhatAWholePaintDraws) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    main.present();
    wordList(main).selectRow(38);  // a long origin over the picture
    const qreal ratio = GetParam();
    QImage whole = Blank(main, ratio);
    main.render(&whole);

    for (QWidget* control : {static_cast<QWidget*>(&originLabel(main)), static_cast<QWidget*>(&meaningBox(main)),
                             static_cast<QWidget*>(&searchBox(main))}) {
        QImage part = whole.copy();
        {
            QPainter clear(&part);
            clear.setCompositionMode(QPainter::CompositionMode_Clear);
            clear.fillRect(control->geometry(), Qt::transparent);
        }
        main.render(&part, control->pos(), QRegion(control->geometry()));  // the region's corner lands there
        EXPECT_TRUE(part == whole) << control->objectName().toStdString() << " at ratio " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ControlRepaint, testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) { return "x" + std::to_string(static_cast<int>(info.param * 100)); });

}  // namespace
