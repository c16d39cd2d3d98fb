// A shape control: an outline drawn on the window's surface (rectangles and
// rounded rectangles here), or, for the members of `shpborder`, an invisible
// description of a piece of the window's outline. Shapes take no mouse
// events: a press on one is a press on the background.
#pragma once

#include "layouts/Layout.h"

#include <QWidget>

#include <cstdint>

class QPainter;

namespace platform {

class ShapeControl : public QWidget {
public:
    ShapeControl(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

    layouts::ShapeKind shape() const { return shape_; }
    void setShape(layouts::ShapeKind kind);
    int index() const { return index_; }
    // The box in twips, as the layout gives it.
    float leftTwips() const { return left_; }
    float topTwips() const { return top_; }
    float widthTwips() const { return width_; }
    float heightTwips() const { return height_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSquareCornered(QPainter& painter, const QRectF& centreLine) const;

    layouts::ShapeKind shape_;
    int index_;
    float left_, top_, width_, height_;
    bool visible_;
    QColor borderColor_;
    int borderWidth_;
};

}  // namespace platform
