// A square-cornered shape's outline is drawn as filled bands: its pixels must
// be those of the shape's pen stroked along the box, inside the box, at every
// pixel ratio a screen may have.
#include "platform/Colours.h"
#include "platform/ShapeControl.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct OutlineCase {
    const char* name;
    layouts::ShapeKind kind;
    int widthPx, heightPx, borderWidth;
};

QImage Blank(QSize size, qreal ratio) {
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The outline as the pen strokes it: centred on a box one half border in.
QImage Stroked(QSize size, qreal ratio, const OutlineCase& c, const QColor& colour) {
    QImage image = Blank(size, ratio);
    QPainter painter(&image);
    QPen pen(colour);
    pen.setWidth(c.borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal inset = c.borderWidth / 2.0;
    QRectF box = QRectF(QPointF(), QSizeF(size)).adjusted(inset, inset, -inset, -inset);
    if (c.kind == layouts::ShapeKind::Square) {
        const qreal side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    painter.drawRect(box);
    return image;
}

class SquareCorneredOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(SquareCorneredOutline, IsThePensStroke) {
    const OutlineCase& c = GetParam();
    const layouts::Colour green{0, 128, 64};
    layouts::ControlLayout layout;
    layout.kind = layouts::ControlKind::Shape;
    layout.name = "Shape1";
    layout.width = c.widthPx * 15;  // 15 twips a pixel on the test's screen
    layout.height = c.heightPx * 15;
    layout.shape = c.kind;
    layout.borderColour = green;
    layout.borderWidth = c.borderWidth;
    QWidget window;
    window.resize(c.widthPx + 10, c.heightPx + 10);
    platform::ShapeControl shape(layout, window.font(), &window);
    ASSERT_EQ(shape.size(), QSize(c.widthPx, c.heightPx));
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        QImage drawn = Blank(shape.size(), ratio);
        shape.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);  // the shape alone, no window colour
        EXPECT_TRUE(drawn == Stroked(shape.size(), ratio, c, platform::toQColor(green))) << "at ratio " << ratio;
    }
}

using layouts::ShapeKind;
INSTANTIATE_TEST_SUITE_P(Boxes, SquareCorneredOutline, testing::Values(
    OutlineCase{"AroundTheMeaningBox", ShapeKind::Rectangle, 235, 27, 2},
    OutlineCase{"Hairline", ShapeKind::Rectangle, 40, 28, 1},
    OutlineCase{"OddBorder", ShapeKind::Rectangle, 41, 27, 3},
    OutlineCase{"NothingButBorder", ShapeKind::Rectangle, 6, 5, 3},
    OutlineCase{"ZeroWidthPen", ShapeKind::Rectangle, 40, 28, 0},
    OutlineCase{"SquareOnWholePixels", ShapeKind::Square, 40, 28, 2},
    OutlineCase{"SquareBetweenPixels", ShapeKind::Square, 40, 27, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
