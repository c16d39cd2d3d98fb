// What only a real X server shows: each window's X shape, the taskbar hints,
// and a press-and-drag moving a window by its background but not by a label.
#include "layouts/Assets.h"
#include "platform/RatioPicture.h"
#include "platform/Screen.h"
#include "tests/windows/NamedWindow.h"
#include "windows/MainWindow.h"
#include "windows/MagnifierWindow.h"
#include "windows/WhoWeAreWindow.h"

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Xlib last: its macros (None, Bool, Expose ...) clash with names above.
#include "X11TestSupport.h"
#include "tests/windows/WindowControls.h"

#include <X11/Xatom.h>
#include <X11/extensions/shape.h>

using namespace testing_support;
using namespace x11test;

namespace {

// The bounding rectangle of the window's X shape (window coordinates).
QRect ShapeExtents(QWidget& window) {
    Display* display = XDisplay();
    XSync(display, False);
    int shaped = False, clipShaped = False;
    int x = 0, y = 0, cx = 0, cy = 0;
    unsigned w = 0, h = 0, cw = 0, ch = 0;
    XShapeQueryExtents(display, static_cast<Window>(window.winId()), &shaped, &x, &y, &w, &h, &clipShaped, &cx,
                       &cy, &cw, &ch);
    if (!shaped) return {};
    return QRect(x, y, static_cast<int>(w), static_cast<int>(h));
}

std::vector<Atom> NetWmState(QWidget& window) {
    Display* display = XDisplay();
    XSync(display, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, static_cast<Window>(window.winId()), XInternAtom(display, "_NET_WM_STATE", False),
                       0, 64, False, XA_ATOM, &type, &format, &count, &after, &data);
    std::vector<Atom> atoms;
    if (data && format == 32)
        for (unsigned long i = 0; i < count; ++i) atoms.push_back(reinterpret_cast<Atom*>(data)[i]);
    if (data) XFree(data);
    return atoms;
}

bool SkipsTaskbar(QWidget& window) {
    const Atom skip = XInternAtom(XDisplay(), "_NET_WM_STATE_SKIP_TASKBAR", False);
    for (Atom a : NetWmState(window))
        if (a == skip) return true;
    return false;
}

// Presses at a point of `target`, drags the pointer by `by` on the screen in
// two steps and releases. The steps are screen points, as a hand moves: a
// window that follows the pointer moves under it.
void Drag(QWidget& target, QPoint at, QPoint by) {
    const QPoint start = target.mapToGlobal(at);
    QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(&target, target.mapFromGlobal(start + by / 2));
    QTest::mouseMove(&target, target.mapFromGlobal(start + by));
    QTest::mouseRelease(&target, Qt::LeftButton, Qt::NoModifier, target.mapFromGlobal(start + by));
}

struct Program {
    windows::WindowOwner owner{platform::desktopLinkOpener(), [] {}};
};

struct ShapeCase {
    NamedWindow window;
    QRect extents;
    bool ownTaskbarButton;
};
inline void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.window.name; }

class XWindow : public testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(XWindow, ShapeHasTheOutlineExtentsAndTaskbarHint) {
    Program program;
    platform::LayoutWindow& window = GetParam().window.open(program.owner);
    ShowOnScreen(window);
    EXPECT_EQ(ShapeExtents(window), GetParam().extents);
    EXPECT_EQ(SkipsTaskbar(window), !GetParam().ownTaskbarButton);
}

const ShapeCase kShapes[] = {
    {WindowOf("Form1"), QRect(0, 0, 557, 529), true},
    {WindowOf("Form2"), QRect(0, 5, 371, 494), true},
    {WindowOf("Form3"), QRect(0, 2, 371, 495), true},
    {WindowOf("Form4"), QRect(0, 2, 371, 495), true},
    {WindowOf("Form5"), QRect(0, 2, 371, 495), true},
    {WindowOf("Form7"), QRect(0, 0, 285, 221), false},
    // The exit outline reaches one pixel above the window: X clips nothing there, the extents start at -1.
    {WindowOf("Form9"), QRect(0, -1, 265, 209), false},
    {WindowOf("Form10"), QRect(0, 2, 309, 280), true},
};

INSTANTIATE_TEST_SUITE_P(Windows, XWindow, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.window.name); });

TEST(XWindowShapes, AreKnownForEveryWindowOfTheTable) { ExpectEveryWindowIn(kShapes); }

namespace {

QRect Scaled(const QRect& r, qreal by) {
    return QRect(QPoint(qRound(r.left() * by), qRound(r.top() * by)), QSize(qRound(r.width() * by), qRound(r.height() * by)));
}

// Each edge within a pixel: where a scale makes halves, Qt and the outline
// builder may round them apart.
bool Near(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

// The mean colour of an area of an image.
QColor MeanColour(const QImage& image, const QRect& area) {
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red(), g += c.green(), b += c.blue(), ++count;
        }
    if (count == 0) return {};
    return QColor(qRound(r / count), qRound(g / count), qRound(b / count));
}

bool Close(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
           std::abs(a.blue() - b.blue()) <= 24;
}

}  // namespace

// Whatever scale the desktop asks for (QT_SCALE_FACTOR, the screen's dots per
// inch): the window has its layout's size at the screen factor, its outline
// is the one above at that factor, its X shape is that outline in device
// pixels, its picture is drawn for the device's pixel ratio and covers it, and
// its text is sized by the same factor as its boxes. This test is started at
// several scales (CMakeLists.txt); at 96 dpi it checks the plain case.
TEST_P(XWindow, OutlinePictureAndTextFollowTheScreenScale) {
    Program program;
    platform::LayoutWindow& window = GetParam().window.open(program.owner);
    ShowOnScreen(window);
    const layouts::WindowLayout& layout = window.layout();
    const platform::TwipsPerPixel factors = platform::screenTwipsPerPixel();
    const qreal ratio = window.devicePixelRatioF();
    std::printf("%s: %g twips per pixel, pixel ratio %g\n", std::string(GetParam().window.name).c_str(), factors.x, ratio);

    // At a ratio that makes halves of device pixels, Qt rounds the size.
    EXPECT_PRED2(Near, window.rect(),
                 platform::twipsBoxToPixels(0, 0, layout.clientWidth, layout.clientHeight, factors));
    const QRect outline = window.mask().boundingRect();
    if (factors.x == 15.0f && factors.y == 15.0f) {
        EXPECT_EQ(outline, GetParam().extents);
    } else {
        EXPECT_PRED2(Near, outline, Scaled(GetParam().extents, 15.0 / factors.x));
    }
    EXPECT_PRED2(Near, ShapeExtents(window), Scaled(outline, ratio));

    // The picture is drawn for the device's pixel ratio and at the screen
    // factor: it covers the outline (but for the sliver of one of its pixels
    // some outlines reach beyond it), and the band along the outline's bottom
    // edge shows the picture's own (mean colours: what lies in between may be
    // scaled). Below a ratio of 1 Qt 6.4 draws the contents of list and text
    // boxes at twice their place, over that band (a bare QListWidget does the
    // same): there the band is not looked at.
    const QImage drawn = window.grab().toImage();
    EXPECT_EQ(drawn.size(), platform::ratioDeviceSize(window.size(), ratio));
    const QString resource = QString::fromStdString(layouts::backgroundResource(layout));
    platform::RatioPicture background(resource);
    const qreal scale = platform::kDrawnTwipsPerPixel / factors.x;
    const QPixmap& picture = background.at(ratio * scale);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE((picture.deviceIndependentSize().width() + 1) * scale, outline.right());
    EXPECT_GE((picture.deviceIndependentSize().height() + 1) * scale, outline.bottom());
    const QRect band(QPoint(outline.left() + outline.width() / 10, outline.bottom() - outline.height() / 50 - 2),
                     QPoint(outline.right() - outline.width() / 10, outline.bottom() - 2));
    const QImage original(resource);
    if (ratio >= 1) {
        EXPECT_PRED2(Close, MeanColour(drawn, Scaled(band, ratio)), MeanColour(original, Scaled(band, 1 / scale)))
            << "the band " << band.y() << " to " << band.bottom() << " at the bottom of the outline";
    }

    // A control's font: its points at 1440 twips per inch, in pixels of the
    // same screen factor as the box it sits in.
    for (const layouts::ControlLayout& control : layout.controls) {
        const auto* widget = window.findChild<QWidget*>(QString::fromUtf8(control.name.data(), control.name.size()));
        if (!widget || !(control.kind == layouts::ControlKind::Label || control.kind == layouts::ControlKind::TextBox ||
                         control.kind == layouts::ControlKind::ListBox))
            continue;
        const double points = control.font ? control.font->points : layout.font.points;
        EXPECT_NEAR(QFontInfo(widget->font()).pixelSize(), points * 20.0 / factors.y, 1.0) << control.name;
    }
}

TEST(XDrag, PressAndDragOnTheBackgroundMovesTheWindow) {
    Program program;
    windows::WhoWeAreWindow& window = program.owner.window<windows::WhoWeAreWindow>();
    const QPoint start = ShowOnScreen(window);
    Drag(window, QPoint(200, 470), QPoint(60, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PositionOnScreen(window) != start; }, 5000));
    EXPECT_EQ(PositionOnScreen(window), start + QPoint(60, 40));
}

TEST(XDrag, PressAndDragOnALabelLeavesTheWindowWhereItIs) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    const QPoint start = ShowOnScreen(main);
    platform::LabelButton& help = helpMenu(main);
    Drag(help, help.rect().center(), QPoint(60, 40));
    QTest::qWait(100);
    EXPECT_EQ(PositionOnScreen(main), start);
}

// The outline follows the screen's twips per pixel; the magnifier's box at 12
// twips per pixel has halves to round (30 / 12 = 2.5 -> 2, 4230 / 12 = 352.5
// -> 352). A run of this test is started at 120 dots per inch as well.
TEST(ScreenFactor, MagnifierOutlineFollowsTheScreen) {
    const platform::TwipsPerPixel factors = platform::screenTwipsPerPixel();
    if (const char* expected = std::getenv("EXPECTED_TWIPS_PER_PIXEL")) {
        ASSERT_EQ(factors.x, std::strtof(expected, nullptr));
    }
    ASSERT_TRUE(factors.x == 12.0f || factors.x == 15.0f) << factors.x;
    const QRect outline = factors.x == 12.0f ? QRect(QPoint(0, 2), QPoint(385, 351)) : QRect(QPoint(0, 2), QPoint(308, 281));
    Program program;
    windows::MagnifierWindow& magnifier = program.owner.window<windows::MagnifierWindow>();
    ShowOnScreen(magnifier);
    EXPECT_EQ(magnifier.mask().boundingRect(), outline);
    EXPECT_EQ(ShapeExtents(magnifier), outline);
}
