// The pieces a window's outline is made of, as Qt regions: a box of pixels,
// the ellipse inscribed in it, and the box with rounded corners. Each has
// exactly the pixels the classic region calls gave (CreateRectRgn,
// CreateEllipticRgn, CreateRoundRectRgn), so outlines keep their shape.
#pragma once

#include <QRegion>

namespace platform {

// Edges are clamped to this many pixels either side of 0, far beyond any
// screen; it bounds the work of building a curved region.
inline constexpr int kRegionCoordinateLimit = 1 << 20;

// A box by its edges in pixels: left and top inclusive, right and bottom
// exclusive. Swapped edges are taken in order; a box without width or height
// gives the empty region.
struct PixelEdges {
    int left = 0, top = 0, right = 0, bottom = 0;
};

QRegion rectRegion(PixelEdges box);

// The ellipse inscribed in the box.
QRegion ellipseRegion(PixelEdges box);

// The box with its corners rounded by quarters of an ellipse cornerWidth
// pixels wide and cornerHeight high. Only their size counts, not their sign;
// a corner under 2 pixels cuts nothing, and one as large as the box gives the
// inscribed ellipse.
QRegion roundedRectRegion(PixelEdges box, int cornerWidth, int cornerHeight);

}  // namespace platform
