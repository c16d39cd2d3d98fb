// Window outlines in pixels: each kind of border shape at several screen
// factors, the real windows' outlines, and the edges that have no pixel.
// The expected pixels are those the outline had when it was built by the
// classic region calls.
#include "frame/BorderOutline.h"

#include <QRect>
#include <QRegion>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

using layouts::ShapeKind;
using frame::BorderShape;
using frame::borderOutline;
using frame::outlinePiece;

namespace {

// Non-finite values for the failure cases, where a factor or a box side must be refused.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The same twips-per-pixel factor for x and y; TwipsPerPixel lists x first, as XAndYFactors shows
// with {15, 12} giving 100 by 125 pixels.
platform::TwipsPerPixel At(float twipsPerPixel) { return {twipsPerPixel, twipsPerPixel}; }

// A region of one run of pixels per row, symmetric both ways: the box, its
// first rows inset from both sides by `insets` in turn, and its last rows
// the same from the bottom up.
QRegion Rows(QRect box, const std::vector<int>& insets) {
    QRegion region;
    // k counts the rows already cut at each end, and ends as the height of each cut band.
    int k = 0;
    for (int in : insets) {
        // Row k from the top, narrowed by in on the left and on the right.
        region += QRect(box.left() + in, box.top() + k, box.width() - 2 * in, 1);
        // bottom() is top + height - 1, so this is row k counted up from the last row, mirroring
        // the top one.
        region += QRect(box.left() + in, box.bottom() - k, box.width() - 2 * in, 1);
        ++k;
    }
    // The uncut middle band; with kCorner28 on a 28-pixel-high box, 10 rows are cut at each end
    // and this band is 8 rows high.
    return region + QRect(box.left(), box.top() + k, box.width(), box.height() - 2 * k);
}

// The rows a 28 x 28 pixel corner ellipse cuts, whatever the box.
const std::vector<int> kCorner28 = {10, 8, 6, 5, 4, 3, 2, 2, 1, 1};

// ---- every kind at several screen factors ------------------------------------

// A box wider than high and one higher than wide, whose half difference
// (90.5 twips) rounds to the even 90.
constexpr BorderShape kWide{0, ShapeKind::Rectangle, 45, 30, 601, 420};
// kWide turned on its side. At 15 twips per pixel kWide gives left 45 / 15 = 3, top 2, width 601 /
// 15 = 40.07 -> 40 and height 28. Its square has d = 90, so left (45 + 90) / 15 = 9 and width 420
// / 15 = 28.
constexpr BorderShape kTall{0, ShapeKind::Rectangle, 30, 45, 420, 601};

// One kind on one box at one factor, with the rectangle Rows builds from and its per-row insets;
// empty insets mean a plain rectangle.
struct PixelCase {
    const char* name;
    ShapeKind kind;
    BorderShape box;
    float twipsPerPixel;
    QRect bounds;
    std::vector<int> insets;
};

// Gives each case its own name in failure messages.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class ShapePixels : public testing::TestWithParam<PixelCase> {};

TEST_P(ShapePixels, AreThoseOfTheClassicRegionCalls) {
    const PixelCase& c = GetParam();
    // The box is copied and only its kind replaced, so kWide and kTall serve every kind.
    BorderShape shape = c.box;
    shape.kind = c.kind;
    EXPECT_EQ(outlinePiece(shape, At(c.twipsPerPixel)), Rows(c.bounds, c.insets));
}

// Square and circle take the centred square's bounds, the other kinds the whole box. The rounded
// kinds keep kCorner28 at every factor, so their corners stay 28 pixels whatever the box, while
// oval and circle insets lengthen as pixels get smaller. At 12 the square runs from (45 + 90) / 12
// = 11.25 -> 11 to (45 + 601 - 90) / 12 = 46.33 -> 46, so 35 wide. It runs from 30 / 12 = 2.5 -> 2
// to 450 / 12 = 37.5 -> 38, so 36 high.
INSTANTIATE_TEST_SUITE_P(Kinds, ShapePixels, testing::Values(
    PixelCase{"Rectangle15", ShapeKind::Rectangle, kWide, 15, {3, 2, 40, 28}, {}},
    PixelCase{"SquareWide15", ShapeKind::Square, kWide, 15, {9, 2, 28, 28}, {}},
    PixelCase{"SquareTall15", ShapeKind::Square, kTall, 15, {2, 9, 28, 28}, {}},
    PixelCase{"OvalWide15", ShapeKind::Oval, kWide, 15, {3, 2, 40, 28}, {15, 11, 9, 7, 5, 4, 3, 2, 2, 1, 1}},
    PixelCase{"OvalTall15", ShapeKind::Oval, kTall, 15, {2, 3, 28, 40}, {11, 9, 7, 6, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1}},
    PixelCase{"CircleWide15", ShapeKind::Circle, kWide, 15, {9, 2, 28, 28}, kCorner28},
    PixelCase{"CircleTall15", ShapeKind::Circle, kTall, 15, {2, 9, 28, 28}, kCorner28},
    PixelCase{"RoundedRectangle15", ShapeKind::RoundedRectangle, kWide, 15, {3, 2, 40, 28}, kCorner28},
    PixelCase{"RoundedSquareWide15", ShapeKind::RoundedSquare, kWide, 15, {9, 2, 28, 28}, kCorner28},
    PixelCase{"RoundedSquareTall15", ShapeKind::RoundedSquare, kTall, 15, {2, 9, 28, 28}, kCorner28},
    // At 12 the centred square is 35 x 36 pixels: its edges are rounded one by one.
    PixelCase{"Rectangle12", ShapeKind::Rectangle, kWide, 12, {4, 2, 50, 36}, {}},
    PixelCase{"SquareWide12", ShapeKind::Square, kWide, 12, {11, 2, 35, 36}, {}},
    PixelCase{"SquareTall12", ShapeKind::Square, kTall, 12, {2, 11, 36, 35}, {}},
    PixelCase{"OvalWide12", ShapeKind::Oval, kWide, 12, {4, 2, 50, 36},
              {19, 15, 12, 10, 8, 7, 6, 5, 4, 3, 2, 2, 1, 1}},
    PixelCase{"OvalTall12", ShapeKind::Oval, kTall, 12, {2, 4, 36, 50},
              {14, 12, 10, 9, 8, 7, 6, 5, 4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1}},
    PixelCase{"CircleWide12", ShapeKind::Circle, kWide, 12, {11, 2, 35, 36}, {13, 11, 9, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1}},
    PixelCase{"CircleTall12", ShapeKind::Circle, kTall, 12, {2, 11, 36, 35}, {14, 11, 9, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1}},
    PixelCase{"RoundedRectangle12", ShapeKind::RoundedRectangle, kWide, 12, {4, 2, 50, 36}, kCorner28},
    PixelCase{"RoundedSquareWide12", ShapeKind::RoundedSquare, kWide, 12, {11, 2, 35, 36}, kCorner28},
    PixelCase{"RoundedSquareTall12", ShapeKind::RoundedSquare, kTall, 12, {2, 11, 36, 35}, kCorner28},
    PixelCase{"Rectangle10", ShapeKind::Rectangle, kWide, 10, {4, 3, 61, 42}, {}},
    PixelCase{"SquareWide10", ShapeKind::Square, kWide, 10, {14, 3, 42, 42}, {}},
    PixelCase{"SquareTall10", ShapeKind::Square, kTall, 10, {3, 14, 42, 42}, {}},
    PixelCase{"OvalWide10", ShapeKind::Oval, kWide, 10, {4, 3, 61, 42},
              {24, 19, 16, 14, 12, 10, 8, 7, 6, 5, 4, 3, 3, 2, 1, 1, 1}},
    PixelCase{"OvalTall10", ShapeKind::Oval, kTall, 10, {3, 4, 42, 61},
              {17, 14, 13, 11, 10, 9, 8, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1}},
    PixelCase{"CircleWide10", ShapeKind::Circle, kWide, 10, {14, 3, 42, 42},
              {16, 13, 11, 9, 8, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1}},
    PixelCase{"CircleTall10", ShapeKind::Circle, kTall, 10, {3, 14, 42, 42},
              {16, 13, 11, 9, 8, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1}},
    PixelCase{"RoundedRectangle10", ShapeKind::RoundedRectangle, kWide, 10, {4, 3, 61, 42}, kCorner28},
    PixelCase{"RoundedSquareWide10", ShapeKind::RoundedSquare, kWide, 10, {14, 3, 42, 42}, kCorner28},
    PixelCase{"RoundedSquareTall10", ShapeKind::RoundedSquare, kTall, 10, {3, 14, 42, 42}, kCorner28},
    PixelCase{"Rectangle7_5", ShapeKind::Rectangle, kWide, 7.5f, {6, 4, 80, 56}, {}},
    PixelCase{"SquareWide7_5", ShapeKind::Square, kWide, 7.5f, {18, 4, 56, 56}, {}},
    PixelCase{"SquareTall7_5", ShapeKind::Square, kTall, 7.5f, {4, 18, 56, 56}, {}},
    PixelCase{"OvalWide7_5", ShapeKind::Oval, kWide, 7.5f, {6, 4, 80, 56},
              {32, 27, 23, 21, 18, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 4, 3, 2, 2, 1, 1, 1, 1}},
    PixelCase{"OvalTall7_5", ShapeKind::Oval, kTall, 7.5f, {4, 6, 56, 80},
              {24, 20, 18, 17, 15, 14, 13, 12, 11, 10, 9, 8, 8, 7, 6, 6, 5, 5, 4, 4, 4, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1}},
    PixelCase{"CircleWide7_5", ShapeKind::Circle, kWide, 7.5f, {18, 4, 56, 56},
              {23, 19, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 5, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1}},
    PixelCase{"CircleTall7_5", ShapeKind::Circle, kTall, 7.5f, {4, 18, 56, 56},
              {23, 19, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 5, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1}},
    PixelCase{"RoundedRectangle7_5", ShapeKind::RoundedRectangle, kWide, 7.5f, {6, 4, 80, 56}, kCorner28},
    PixelCase{"RoundedSquareWide7_5", ShapeKind::RoundedSquare, kWide, 7.5f, {18, 4, 56, 56}, kCorner28},
    PixelCase{"RoundedSquareTall7_5", ShapeKind::RoundedSquare, kTall, 7.5f, {4, 18, 56, 56}, kCorner28},
    // Any other kind is drawn as an oval.
    PixelCase{"Kind6", static_cast<ShapeKind>(6), kWide, 15, {3, 2, 40, 28}, {15, 11, 9, 7, 5, 4, 3, 2, 2, 1, 1}},
    PixelCase{"KindMinus1", static_cast<ShapeKind>(-1), kTall, 12, {2, 4, 36, 50},
              {14, 12, 10, 9, 8, 7, 6, 5, 4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// drawnKind sends any value outside the six kinds to Oval, the 16-bit extremes included, and
// leaves each of the six unchanged. The Kind6 and KindMinus1 pixel cases above match OvalWide15
// and OvalTall12.
TEST(BorderOutline, AKindOutsideTheSixIsDrawnAsAnOval) {
    for (int kind : {6, -1, 32767, -32768})
        EXPECT_EQ(frame::drawnKind(static_cast<ShapeKind>(kind)), ShapeKind::Oval) << kind;
    for (ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::Square, ShapeKind::Oval, ShapeKind::Circle,
                           ShapeKind::RoundedRectangle, ShapeKind::RoundedSquare})
        EXPECT_EQ(frame::drawnKind(kind), kind);
}

// ---- the real windows ---------------------------------------------------------

struct WindowCase {
    const char* name;
    BorderShape member;
    float twipsPerPixel;
    // Expected pixel box; the outline is this box with kCorner28 cut at its four corners.
    QRect bounds;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowOutline : public testing::TestWithParam<WindowCase> {};

// With one member the outline is just that member's rounded piece: the box with its fixed 28-pixel
// corners.
TEST_P(WindowOutline, IsTheRoundedBoxOfItsMember) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(borderOutline(std::vector<BorderShape>{c.member}, At(c.twipsPerPixel)), Rows(c.bounds, kCorner28));
}

// Exit: bottom edge -10 + 3135 = 3125 twips, 3125 / 15 = 208.33 -> 208, so with the top at -1 the
// height is 209; width 3975 / 15 = 265. MagnifierAt15: top 30 / 15 = 2, bottom 4230 / 15 = 282,
// height 280.
INSTANTIATE_TEST_SUITE_P(Windows, WindowOutline, testing::Values(
    // -10 / 15 is about -0.67: the top goes to -1.
    WindowCase{"Exit", {1, ShapeKind::RoundedRectangle, 0, -10, 3975, 3135}, 15, QRect(0, -1, 265, 209)},
    WindowCase{"MagnifierAt15", {0, ShapeKind::RoundedRectangle, 0, 30, 4635, 4200}, 15, QRect(0, 2, 309, 280)},
    // 30 / 12 = 2.5 -> 2 and 4230 / 12 = 352.5 -> 352; the corner stays 28 x 28 pixels.
    WindowCase{"MagnifierAt12", {0, ShapeKind::RoundedRectangle, 0, 30, 4635, 4200}, 12, QRect(0, 2, 386, 350)},
    WindowCase{"Main", {0, ShapeKind::RoundedRectangle, 0, 0, 8355, 7935}, 15, QRect(0, 0, 557, 529)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- from twips to pixels -------------------------------------------------------

struct EdgeCase {
    const char* name;
    BorderShape shape;
    platform::TwipsPerPixel screen;
    QRect pixels;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class PieceEdges : public testing::TestWithParam<EdgeCase> {};

// Square and rectangle pieces are one rectangle of pixels, so each expected region is a single
// QRect.
TEST_P(PieceEdges, AreTheTwipsEdgesRounded) {
    const EdgeCase& c = GetParam();
    EXPECT_EQ(outlinePiece(c.shape, c.screen), QRegion(c.pixels));
}

// SquareWide: d = 500, left 500 / 15 = 33.33 -> 33, right 2500 / 15 = 166.67 -> 167, so 134 wide,
// and 2001 / 15 = 133.4 -> 133 high. SquareOfAVeryWideBox: d = 99998 / 2 = 49999, so the 2-twip
// square starts at 49999. XAndYFactors: 1500 / 15 = 100 across, 1500 / 12 = 125 down.
INSTANTIATE_TEST_SUITE_P(Rules, PieceEdges, testing::Values(
    // Wider than high: d = 999 / 2 = 499.5 -> 500, the square is centred across.
    EdgeCase{"SquareWide", {0, ShapeKind::Square, 0, 0, 3000, 2001}, At(15), QRect(33, 0, 134, 133)},
    EdgeCase{"SquareTall", {0, ShapeKind::Square, 0, 0, 2001, 3000}, At(15), QRect(0, 33, 133, 134)},
    // d = 997 / 2 = 498.5 goes down to the even 498, d = 999 / 2 = 499.5 up to 500.
    EdgeCase{"SquareHalfDownToEven", {0, ShapeKind::Square, 0, 0, 1997, 1000}, At(1), QRect(498, 0, 1001, 1000)},
    EdgeCase{"SquareHalfUpToEven", {0, ShapeKind::Square, 0, 0, 1999, 1000}, At(1), QRect(500, 0, 999, 1000)},
    // d = 750: left 150 + 750, right (150 - 750) + 3000.
    EdgeCase{"SquareAwayFromOrigin", {0, ShapeKind::Square, 150, 300, 3000, 1500}, At(15), QRect(60, 20, 100, 100)},
    // A half difference beyond 16 bits is as good as any.
    EdgeCase{"SquareOfAVeryWideBox", {0, ShapeKind::Square, 0, 0, 100000, 2}, At(1), QRect(49999, 0, 2, 2)},
    EdgeCase{"SquareOfEqualSidesIsTheRectangle", {0, ShapeKind::Square, 15, 30, 1500, 1500}, At(15),
             QRect(1, 2, 100, 100)},
    // 8 / 15 -> 1 and 1508 / 15 -> 101 would give a right edge of 102; the
    // edge 1516 is formed first and divided once.
    EdgeCase{"EdgeFormedInTwipsFirst", {0, ShapeKind::Rectangle, 8, 8, 1508, 1508}, At(15), QRect(1, 1, 100, 100)},
    // 22.5 / 15 = 1.5 -> 2 and 52.5 / 15 = 3.5 -> 4.
    EdgeCase{"EdgesRoundHalfToEven", {0, ShapeKind::Rectangle, 22.5f, 22.5f, 30, 30}, At(15), QRect(2, 2, 2, 2)},
    EdgeCase{"XAndYFactors", {0, ShapeKind::Rectangle, 0, 0, 1500, 1500}, {15, 12}, QRect(0, 0, 100, 125)}),
    [](const auto& info) { return std::string(info.param.name); });

// Sides of 1500 twips leave no difference to centre, so the circle's square is the box itself and
// its pixels must equal the oval's.
TEST(BorderOutline, ShapesOfEqualSidesAreTheirSquareKinds) {
    const BorderShape box{0, ShapeKind::Oval, 15, 30, 1500, 1500};
    BorderShape circle = box;
    circle.kind = ShapeKind::Circle;
    EXPECT_EQ(outlinePiece(circle, At(15)), outlinePiece(box, At(15)));
}

// ---- the union ----------------------------------------------------------------

TEST(BorderOutline, OverlappingMembersUniteInAnyOrder) {
    const BorderShape rectangle{0, ShapeKind::Rectangle, 0, 0, 1500, 750};        // (0, 0, 100, 50)
    const BorderShape circle{1, ShapeKind::Circle, 750, 0, 3000, 1500};           // centred square (100, 0, 200, 100)
    const BorderShape rounded{2, ShapeKind::RoundedRectangle, 600, 300, 1200, 1200};  // (40, 20, 120, 100)

    // The same three members in opposite orders must give the same region, equal to the union of
    // their separate pieces.
    const QRegion forwards = borderOutline(std::vector<BorderShape>{rectangle, circle, rounded}, At(15));
    const QRegion backwards = borderOutline(std::vector<BorderShape>{rounded, circle, rectangle}, At(15));

    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(forwards, outlinePiece(rectangle, At(15)) | outlinePiece(circle, At(15)) | outlinePiece(rounded, At(15)));
    // 0 and 200 across come from the rectangle's left and the circle's right; 0 and 100 down come
    // from the circle, whose bottom equals the rounded piece's (300 + 1200) / 15 = 100.
    EXPECT_EQ(forwards.boundingRect(), QRect(0, 0, 200, 100));
}

// An empty member list gives an empty region and no error.
TEST(BorderOutline, NoShapesGiveAnEmptyOutline) { EXPECT_TRUE(borderOutline({}, At(15)).isEmpty()); }

// ---- edges without a pixel -------------------------------------------------------

struct FailureCase {
    const char* name;
    std::vector<BorderShape> shapes;
    platform::TwipsPerPixel screen;
    const char* message;  // part of the error's text
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class OutlineFailure : public testing::TestWithParam<FailureCase> {};

// borderOutline must throw OutlineError. Reaching FAIL means it returned normally, and any other
// exception type leaves the try and fails the test as an error.
TEST_P(OutlineFailure, NamesTheShapeAndTheEdge) {
    const FailureCase& c = GetParam();
    try {
        borderOutline(c.shapes, c.screen);
        FAIL() << "the outline should have been refused";
    } catch (const frame::OutlineError& e) {
        // The message need only contain c.message, so the wording around it may differ.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// The Exit window's member, numbered 1, which the error messages name as shpborder(1).
constexpr BorderShape kExitMember{1, ShapeKind::RoundedRectangle, 0, -10, 3975, 3135};

// A zero x factor is reported at the left edge and a zero y factor at the top edge. For the square
// only the width is NaN, yet the top edge is named. 3e9 twips at one twip per pixel lies beyond
// the signed 32-bit range of about ±2.147e9, on either side. SecondMember: the first member is the
// valid Main box, so the error names the later member by its number.
INSTANTIATE_TEST_SUITE_P(Failures, OutlineFailure, testing::Values(
    FailureCase{"ZeroTwipsPerPixelX", {kExitMember}, {0, 15}, "shpborder(1): left edge"},
    FailureCase{"ZeroTwipsPerPixelY", {kExitMember}, {15, 0}, "shpborder(1): top edge"},
    FailureCase{"NaNTwipsPerPixel", {kExitMember}, At(kNaN), "not a finite"},
    FailureCase{"InfiniteLeft", {{0, ShapeKind::RoundedRectangle, kInf, 0, 150, 150}}, At(15), "not a finite"},
    FailureCase{"NaNHeight", {{0, ShapeKind::Rectangle, 0, 0, 150, kNaN}}, At(15), "bottom edge"},
    FailureCase{"NaNWidthOfASquare", {{0, ShapeKind::RoundedSquare, 0, 0, kNaN, 150}}, At(15), "top edge"},
    FailureCase{"RightBeyond32Bits", {{0, ShapeKind::Rectangle, 0, 0, 3e9f, 150}}, At(1), "right edge"},
    FailureCase{"TopBelow32Bits", {{0, ShapeKind::Rectangle, 0, -3e9f, 150, 150}}, At(1), "outside the 32-bit"},
    FailureCase{"SecondMember",
                {{0, ShapeKind::RoundedRectangle, 0, 0, 8355, 7935}, {1, ShapeKind::RoundedRectangle, 0, 0, 1e12f, 10}},
                At(15), "shpborder(1): right edge"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
