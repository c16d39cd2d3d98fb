/*
 * Turns the primary screen's logical DPI into twips-per-pixel factors and converts twips into
 * pixel coordinates. twipsBoxToPixels sends each of the four edges through twipsToPixel, which
 * divides by the factor, adds the offset and rounds half to even. Width and height are then the
 * differences of the rounded edges, checked by size, so two boxes sharing an edge meet on the same
 * pixel. Every failure is thrown as TwipsConversionError.
 */
#include "platform/Screen.h"

#include "platform/NumberText.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

// The length from one rounded edge to the other. QRect keeps the last pixel
// (to - 1), so `to` must have one below it, and its width (right - left + 1)
// must fit an int too, which rules out a length of INT_MIN.
int size(std::int32_t from, std::int32_t to, const char* what) {
    // Taken in 64 bits so that extreme edges cannot overflow, such as from INT32_MIN to INT32_MAX,
    // a difference of 2^32 - 1.
    const std::int64_t length = static_cast<std::int64_t>(to) - from;
    if (length <= std::numeric_limits<int>::min() || length > std::numeric_limits<int>::max() ||
        to == std::numeric_limits<std::int32_t>::min())
        throw TwipsConversionError(std::string("the box's ") + what + " from pixel " + std::to_string(from) +
                                   " to " + std::to_string(to) + " has no 32-bit pixel rectangle");
    return static_cast<int>(length);
}

}  // namespace

TwipsPerPixel screenTwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, both factors keep their default of 15.
    if (!screen) return {};
    const double dpiX = screen->logicalDotsPerInchX();
    const double dpiY = screen->logicalDotsPerInchY();
    TwipsPerPixel factors;
    // A DPI of 0 or less leaves that axis at 15; 120 DPI gives 1440 / 120 = 12.
    if (dpiX > 0) factors.x = static_cast<float>(1440.0 / dpiX);
    if (dpiY > 0) factors.y = static_cast<float>(1440.0 / dpiY);
    return factors;
}

// At 144 DPI the factor is 10, so pictures are shown at 15 / 10 = 1.5.
qreal pictureScale() { return kDrawnTwipsPerPixel / screenTwipsPerPixel().x; }

double roundHalfEven(double value) {
    // trunc keeps the test right for negatives: for -2.5, fabs(-2.5 - -2) is 0.5, and 2 *
    // round(-1.25) gives -2.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::int32_t twipsToPixel(double edgeTwips, float twipsPerPixel, std::int16_t offset) {
    if (twipsPerPixel == 0.0f)
        throw TwipsConversionError("cannot convert " + numberText(edgeTwips) +
                                   " twips: the screen factor (twips per pixel) is 0");
    const double pixels = edgeTwips / static_cast<double>(twipsPerPixel) + offset;
    if (!std::isfinite(pixels))
        throw TwipsConversionError(numberText(edgeTwips) + " twips at " + numberText(twipsPerPixel) +
                                   " twips per pixel is not a finite pixel coordinate");
    const double rounded = roundHalfEven(pixels);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        throw TwipsConversionError(numberText(edgeTwips) + " twips at " + numberText(twipsPerPixel) +
                                   " twips per pixel gives pixel " + numberText(rounded) +
                                   ", outside the 32-bit coordinate range");
    return static_cast<std::int32_t>(rounded);
}

QRect twipsBoxToPixels(int left, int top, int width, int height, TwipsPerPixel factors) {
    const std::int32_t x1 = twipsToPixel(left, factors.x);
    const std::int32_t y1 = twipsToPixel(top, factors.y);
    // Summed in double, so left + width cannot overflow an int.
    const std::int32_t x2 = twipsToPixel(static_cast<double>(left) + width, factors.x);
    const std::int32_t y2 = twipsToPixel(static_cast<double>(top) + height, factors.y);
    // For left 10 and width 20 at 15 twips per pixel, x1 = round(0.67) = 1 and x2 = round(2) = 2,
    // so the width is 1.
    return QRect(x1, y1, size(x1, x2, "width"), size(y1, y2, "height"));
}

}  // namespace platform
