// A window's outline: the union of the pieces its border shapes (its
// `shpborder` set) make, in window pixels.
#pragma once

#include "layouts/Layout.h"
#include "platform/Screen.h"

#include <QRegion>

#include <span>
#include <stdexcept>

namespace frame {

// One member of a window's `shpborder` set. Its box is in twips from the
// top-left corner of the window; its index names it in errors.
struct BorderShape {
    int index = 0;
    layouts::ShapeKind kind = layouts::ShapeKind::Rectangle;
    float left = 0, top = 0, width = 0, height = 0;
};

class OutlineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kind a shape is drawn as: its own, or an oval for a kind outside the six.
layouts::ShapeKind drawnKind(layouts::ShapeKind kind);

// The pixels of one shape: the rectangle, the ellipse inscribed in the box,
// or the box with corners rounded by a 28 x 28 pixel ellipse; the square
// kinds use the square centred in the shape's box. Edges become pixels by
// platform::twipsToPixel, each formed in twips first. Throws OutlineError
// naming the edge that has no pixel value (a screen factor of 0, a
// non-finite edge, one outside 32 bits).
QRegion outlinePiece(const BorderShape& shape, platform::TwipsPerPixel screen);

// The union of the shapes' pieces; empty for no shapes. Throws OutlineError
// naming the shape whose piece failed.
QRegion borderOutline(std::span<const BorderShape> shapes, platform::TwipsPerPixel screen);

}  // namespace frame
