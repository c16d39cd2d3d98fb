#include "frame/BorderOutline.h"

#include "platform/Regions.h"

#include <string>

namespace frame {
namespace {

using layouts::ShapeKind;

// The corner ellipse of the rounded kinds, in pixels whatever the screen.
constexpr int kCornerEllipse = 28;

// A shape's box in twips, edges formed before any conversion.
struct TwipsBox {
    double left, top, right, bottom;
};

bool isSquareKind(ShapeKind kind) {
    return kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare;
}

TwipsBox twipsBox(ShapeKind kind, const BorderShape& shape) {
    const double left = shape.left;
    const double top = shape.top;
    if (isSquareKind(kind)) {
        // The square centred in the box: full height, centred across the
        // width when the box is wider than high; full width, centred down the
        // height otherwise. The half difference is rounded to whole twips.
        const auto halfDifference = [](float larger, float smaller) {
            return platform::roundHalfEven((static_cast<double>(larger) - static_cast<double>(smaller)) / 2.0);
        };
        if (shape.width > shape.height) {
            const double d = halfDifference(shape.width, shape.height);
            return {d + left, top, (left - d) + shape.width, top + shape.height};
        }
        const double d = halfDifference(shape.height, shape.width);
        return {left, d + top, left + shape.width, (top - d) + shape.height};
    }
    return {left, top, left + shape.width, top + shape.height};
}

int edgeToPixel(const char* edge, double twips, float twipsPerPixel) {
    try {
        return platform::twipsToPixel(twips, twipsPerPixel);
    } catch (const platform::TwipsConversionError& e) {
        throw OutlineError(std::string(edge) + " edge: " + e.what());
    }
}

}  // namespace

ShapeKind drawnKind(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
    case ShapeKind::Oval:
    case ShapeKind::Circle:
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare:
        return kind;
    }
    return ShapeKind::Oval;
}

QRegion outlinePiece(const BorderShape& shape, platform::TwipsPerPixel screen) {
    const ShapeKind kind = drawnKind(shape.kind);
    const TwipsBox box = twipsBox(kind, shape);
    const platform::PixelEdges edges{
        edgeToPixel("left", box.left, screen.x), edgeToPixel("top", box.top, screen.y),
        edgeToPixel("right", box.right, screen.x), edgeToPixel("bottom", box.bottom, screen.y)};
    switch (kind) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        return platform::rectRegion(edges);  // CreateRectRgn
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare:
        return platform::roundedRectRegion(edges, kCornerEllipse, kCornerEllipse);  // CreateRoundRectRgn
    default:
        return platform::ellipseRegion(edges);  // CreateEllipticRgn
    }
}

QRegion borderOutline(std::span<const BorderShape> shapes, platform::TwipsPerPixel screen) {
    QRegion outline;
    for (const BorderShape& shape : shapes) {
        try {
            outline |= outlinePiece(shape, screen);
        } catch (const OutlineError& e) {
            throw OutlineError("building the window outline failed: shpborder(" + std::to_string(shape.index) +
                               "): " + e.what());
        }
    }
    return outline;
}

}  // namespace frame
