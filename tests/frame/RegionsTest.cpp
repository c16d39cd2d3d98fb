// The outline's pieces as regions: boxes, ellipses and rounded boxes.
#include "platform/Regions.h"

#include <QRect>
#include <QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using platform::PixelEdges;

namespace {

// Pixels of a region, counted row by row (the rectangles never overlap).
long long Area(const QRegion& region) {
    // The product is widened to long long before multiplying, so a region reaching the coordinate
    // limit cannot overflow int; an empty region gives 0.
    long long area = 0;
    for (const QRect& r : region) area += static_cast<long long>(r.width()) * r.height();
    return area;
}

QRegion MirroredAcross(const QRegion& region, const QRect& box) {
    QRegion mirrored;
    for (const QRect& r : region)
        mirrored += QRect(box.left() + box.right() - r.right(), r.top(), r.width(), r.height());
    return mirrored;
}

// The same reflection about the horizontal middle line: the new top is box.top + box.bottom −
// r.bottom.
QRegion MirroredDown(const QRegion& region, const QRect& box) {
    QRegion mirrored;
    for (const QRect& r : region)
        mirrored += QRect(r.left(), box.top() + box.bottom() - r.bottom(), r.width(), r.height());
    return mirrored;
}

// The same region rebuilt by plain unions, which QRegion keeps in its own
// banded form.
QRegion Rebuilt(const QRegion& region) {
    QRegion rebuilt;
    for (const QRect& r : region) rebuilt += r;
    return rebuilt;
}

// The edges are left, top, right, bottom with right and bottom exclusive, so {0,0,10,10} covers
// pixels 0..9 on each axis as one 10x10 rectangle.
TEST(Regions, RectangleLeavesOutItsRightAndBottomEdges) {
    const QRegion r = platform::rectRegion({0, 0, 10, 10});
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 10, 10));
    EXPECT_EQ(r.rectCount(), 1);
    EXPECT_TRUE(r.contains(QPoint(9, 9)));
    EXPECT_FALSE(r.contains(QPoint(10, 9)));
    EXPECT_FALSE(r.contains(QPoint(9, 10)));
}

// Pairs a name with a generator taking edges, so every generator runs through the same edge-case
// tests as a gtest parameter.
struct Piece {
    const char* name;
    QRegion (*make)(PixelEdges);
};

// The rounded box is wrapped in a capture-less lambda with fixed 28x28 corners, so it converts to
// the same function-pointer type as the two one-argument generators.
const Piece kPieces[] = {
    {"Rect", platform::rectRegion},
    {"Ellipse", platform::ellipseRegion},
    {"RoundedRect", [](PixelEdges box) { return platform::roundedRectRegion(box, 28, 28); }},
};

// Found by gtest through argument-dependent lookup, so failures name the piece instead of dumping
// its bytes.
void PrintTo(const Piece& c, std::ostream* os) { *os << c.name; }

class EveryPiece : public testing::TestWithParam<Piece> {};

// Zero width, zero height or both must give an empty region, including with negative coordinates;
// {5,5,5,40} has left equal to right.
TEST_P(EveryPiece, BoxWithoutWidthOrHeightIsEmpty) {
    for (PixelEdges box : {PixelEdges{0, 0, 0, 0}, PixelEdges{5, 5, 5, 40}, PixelEdges{5, 5, 40, 5},
                           PixelEdges{-3, 7, -3, 7}}) {
        EXPECT_TRUE(GetParam().make(box).isEmpty()) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    }
}

// Edges given in any order are put in order first, so swapping left with right, top with bottom,
// or both yields the region of {-20,10,80,70}, whose bounding QRect starts at (-20,10) and is
// 100x60.
TEST_P(EveryPiece, SwappedCornersAreTakenInOrder) {
    const QRegion ordered = GetParam().make({-20, 10, 80, 70});
    EXPECT_EQ(GetParam().make({80, 70, -20, 10}), ordered);
    EXPECT_EQ(GetParam().make({80, 10, -20, 70}), ordered);
    EXPECT_EQ(GetParam().make({-20, 70, 80, 10}), ordered);
    EXPECT_EQ(ordered.boundingRect(), QRect(-20, 10, 100, 60));
}

// Edges past kRegionCoordinateLimit are clamped to −limit..limit−1 inclusive, so the full int
// range yields exactly that box; a box lying wholly past the limit on one side clamps to zero
// width or height and is empty.
TEST_P(EveryPiece, ExtremeCoordinatesAreClampedNotOverflowed) {
    const int limit = platform::kRegionCoordinateLimit;
    const QRegion whole = GetParam().make({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(whole.boundingRect(), QRect(QPoint(-limit, -limit), QPoint(limit - 1, limit - 1)));
    EXPECT_TRUE(GetParam().make({INT_MAX, INT_MAX, INT_MAX, INT_MAX}).isEmpty());
    EXPECT_TRUE(GetParam().make({INT_MIN, 0, INT_MIN + 5, 10}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pieces, EveryPiece, testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- curved regions ---------------------------------------------------------

struct CurveCase {
    const char* name;
    QRect box;
    int cornerW, cornerH;  // 0, 0: the ellipse
    // Whether every pixel follows its centre: in when the centre lies inside
    // the rounded outline, out when outside. Very thin shapes keep extra
    // pixels so that they still reach every side of their box.
    bool followsCentres;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CurvedRegion : public testing::TestWithParam<CurveCase> {
protected:
    // Turns the QRect into exclusive edges: right is left + width, one past QRect::right(). A zero
    // cornerW selects the ellipse.
    QRegion Make() const {
        const CurveCase& c = GetParam();
        const QRect& b = c.box;
        const PixelEdges edges{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
        return c.cornerW == 0 ? platform::ellipseRegion(edges) : platform::roundedRectRegion(edges, c.cornerW, c.cornerH);
    }
};

// The region must fill its box exactly, match both mirror images, keep QRegion's banded rectangle
// order, and be convex row by row.
TEST_P(CurvedRegion, FillsItsBoxExactlyAndSymmetrically) {
    const QRegion r = Make();
    const QRect& box = GetParam().box;

    EXPECT_EQ(r.boundingRect(), box);
    EXPECT_EQ(MirroredAcross(r, box), r);
    EXPECT_EQ(MirroredDown(r, box), r);
    EXPECT_EQ(Rebuilt(r), r) << "the rectangles are not in QRegion's banded form";
    // One run of pixels per row, widening towards the middle row.
    int previousWidth = 0;
    // Covers the top half including the middle row: height 29 gives rows top..top+14, height 28
    // rows top..top+13; the mirror checks above cover the rest.
    for (int y = box.top(); y <= box.top() + (box.height() - 1) / 2; ++y) {
        // Cutting out a one-pixel-tall strip isolates row y; a single rectangle means the row has
        // no gap.
        const QRegion row = r.intersected(QRect(box.left(), y, box.width(), 1));
        ASSERT_EQ(row.rectCount(), 1) << "row " << y;
        EXPECT_GE(row.boundingRect().width(), previousWidth) << "row " << y;
        previousWidth = row.boundingRect().width();
    }
}

// The shapes whose pixels all follow their centres.
class CentreSampledRegion : public CurvedRegion {};

TEST_P(CentreSampledRegion, TakesThePixelsWhoseCentresAreInside) {
    const CurveCase& c = GetParam();
    const QRegion r = Make();
    const QRect& box = c.box;
    // a and b are the corner ellipse's semi-axes, capped at half the box; the ellipse uses the
    // whole box. For CornerBiggerThanBox (10x12, corners 28), a = 5 and b = 6, so the shape is the
    // inscribed ellipse.
    const double a = std::min<double>(c.cornerW == 0 ? box.width() : c.cornerW, box.width()) / 2.0;
    const double b = std::min<double>(c.cornerH == 0 ? box.height() : c.cornerH, box.height()) / 2.0;
    const double x1 = box.left(), y1 = box.top();
    const double x2 = x1 + box.width(), y2 = y1 + box.height();

    int checked = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // Distance from the nearest corner ellipse's centre, 1 on its outline.
            const double dx = (cx - std::clamp(cx, x1 + a, x2 - a)) / a;
            const double dy = (cy - std::clamp(cy, y1 + b, y2 - b)) / b;
            const double v = dx * dx + dy * dy;
            // A centre exactly on the outline may go either way, so it is not judged.
            if (std::abs(v - 1.0) < 1e-9) continue;  // on the outline itself
            EXPECT_EQ(r.contains(QPoint(x, y)), v < 1.0) << "pixel " << x << "," << y;
            ++checked;
        }
    }
    // Guards against a case where every pixel was skipped and nothing was checked.
    EXPECT_GT(checked, 0);
}

// Only the two-pixel-thick ellipses do not follow centres; ExitWindow's top of −1 puts the box off
// the origin.
const std::vector<CurveCase> kCurves = {
    CurveCase{"Circle28", QRect(0, 0, 28, 28), 0, 0, true},
    CurveCase{"Circle29", QRect(0, 0, 29, 29), 0, 0, true},
    CurveCase{"EllipseOddSizesOffOrigin", QRect(-50, -20, 201, 81), 0, 0, true},
    CurveCase{"EllipseTall", QRect(10, 10, 40, 300), 0, 0, true},
    CurveCase{"Ellipse4x4", QRect(0, 0, 4, 4), 0, 0, true},
    CurveCase{"Ellipse1x1", QRect(3, 3, 1, 1), 0, 0, true},
    CurveCase{"Ellipse2x2", QRect(0, 0, 2, 2), 0, 0, true},
    CurveCase{"EllipseFlat2", QRect(0, 0, 100, 2), 0, 0, false},
    CurveCase{"EllipseFlat3", QRect(0, 0, 100, 3), 0, 0, true},
    CurveCase{"EllipseThin3", QRect(0, 0, 3, 100), 0, 0, true},
    CurveCase{"EllipseThin2", QRect(0, 0, 2, 100), 0, 0, false},
    CurveCase{"MainWindow", QRect(0, 0, 557, 529), 28, 28, true},
    CurveCase{"ExitWindow", QRect(0, -1, 265, 209), 28, 28, true},
    CurveCase{"WideCorners", QRect(0, 0, 200, 100), 60, 20, true},
    CurveCase{"CornerBiggerThanBox", QRect(5, 5, 10, 12), 28, 28, true},
    CurveCase{"CornerOfTheBoxHeight", QRect(0, 0, 300, 28), 28, 28, true},
    CurveCase{"FlatBoxBigCorner", QRect(0, 0, 300, 3), 28, 28, true}};

// Keeps only the cases marked followsCentres, for the second suite.
std::vector<CurveCase> CentreSampled() {
    std::vector<CurveCase> cases;
    std::copy_if(kCurves.begin(), kCurves.end(), std::back_inserter(cases),
                 [](const CurveCase& c) { return c.followsCentres; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CurvedRegion, testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });
// The same prefix is allowed because the fixture differs, so gtest makes two separate suites.
INSTANTIATE_TEST_SUITE_P(Shapes, CentreSampledRegion, testing::ValuesIn(CentreSampled()),
                         [](const auto& info) { return std::string(info.param.name); });

// With 28x28 corners each corner ellipse has semi-axes of 14. Pixel (2,3) has centre (2.5,3.5): v
// = (11.5/14)² + (10.5/14)² ≈ 1.24, outside. Pixel (4,4) gives ≈ 0.92, inside. Pixel (14,0) has dx
// = 0 and v ≈ 0.93, inside.
TEST(Regions, RoundedCornersCutTheBoxCorners) {
    const QRegion r = platform::roundedRectRegion({0, 0, 100, 60}, 28, 28);
    for (QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 59), QPoint(99, 59), QPoint(2, 3), QPoint(96, 57)})
        EXPECT_FALSE(r.contains(corner)) << corner.x() << "," << corner.y();
    // The straight sides begin where the corner ellipse meets them.
    for (QPoint side : {QPoint(14, 0), QPoint(85, 0), QPoint(0, 14), QPoint(0, 45), QPoint(99, 30), QPoint(50, 59),
                        QPoint(4, 4)})
        EXPECT_TRUE(r.contains(side)) << side.x() << "," << side.y();
}

TEST(Regions, RoundRectCornerSizes) {
    const PixelEdges box{0, 0, 80, 50};
    const QRegion rect = platform::rectRegion(box);
    const QRegion ellipse = platform::ellipseRegion(box);
    // Corners of less than 2 pixels cut nothing.
    EXPECT_EQ(platform::roundedRectRegion(box, 0, 0), rect);
    EXPECT_EQ(platform::roundedRectRegion(box, 1, 40), rect);
    EXPECT_EQ(platform::roundedRectRegion(box, 40, 1), rect);
    // A corner ellipse as large as the box or larger makes the inscribed ellipse.
    EXPECT_EQ(platform::roundedRectRegion(box, 80, 50), ellipse);
    EXPECT_EQ(platform::roundedRectRegion(box, 1000, INT_MAX), ellipse);
    // Only the size of the corner ellipse counts, not its sign.
    EXPECT_EQ(platform::roundedRectRegion(box, -28, -28), platform::roundedRectRegion(box, 28, 28));
    // The magnitude of INT_MIN does not fit in int, yet the expected result is the full ellipse,
    // like any corner larger than the box.
    EXPECT_EQ(platform::roundedRectRegion(box, INT_MIN, INT_MIN), ellipse);
}

// The exact area is πwh/4: for 28x28 that is about 615.8 pixels, allowed about 18.5 either way.
// The 1000x10 and 10x1000 boxes test extreme aspect ratios.
TEST(Regions, EllipseAreaIsCloseToTheTrueArea) {
    for (QSize size : {QSize(28, 28), QSize(265, 209), QSize(1000, 10), QSize(10, 1000)}) {
        const QRegion r = platform::ellipseRegion({0, 0, size.width(), size.height()});
        const double exact = std::numbers::pi * size.width() * size.height() / 4.0;
        EXPECT_NEAR(static_cast<double>(Area(r)), exact, exact * 0.03) << size.width() << "x" << size.height();
    }
}

}  // namespace
