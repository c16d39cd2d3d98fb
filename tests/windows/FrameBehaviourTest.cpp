// The behaviour every window shares: outline at load, moving by the
// background, closing, and the desktop's close request.
#include "NamedWindow.h"
#include "WindowTestSupport.h"

#include "layouts/WindowLayouts.h"
#include "platform/Application.h"
#include "windows/WindowOwner.h"
#include "tests/support/BackgroundPoint.h"
#include "tests/support/TestApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace testing_support;

namespace {

// A window of a fresh program, shown, with the moves it starts counted.
struct WatchedWindow {
    // Members are built in declaration order: program must exist before window is opened from its
    // owner, and drags needs the window's address, so reordering these fields would break
    // construction.
    explicit WatchedWindow(const NamedWindow& named) : window(named.open(program.owner)) { window.present(); }
    Program program;
    frame::BorderlessWindow& window;
    // This default initializer runs before the constructor body, so the spy is already attached
    // when present() runs and would count any move started while showing.
    QSignalSpy drags{&window, &frame::BorderlessWindow::dragStarted};
};

}  // namespace

// Outlines at 15 twips per pixel, from each window's one border shape.
struct OutlineCase {
    NamedWindow window;
    QRect bounds;
};
// Gives test failure output the window's name instead of a byte dump of the struct.
inline void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.window.name; }

class WindowOutline : public testing::TestWithParam<OutlineCase> {};

// Each case checks three things: the mask's bounding box equals the expected rectangle exactly,
// the box's top-left pixel lies outside the mask, and the box's centre lies inside it.
TEST_P(WindowOutline, IsAppliedAtLoad) {
    Program program;
    frame::BorderlessWindow& window = GetParam().window.open(program.owner);
    EXPECT_EQ(window.mask().boundingRect(), GetParam().bounds);
    // The corner is rounded: the box's own corner pixel is cut away.
    EXPECT_FALSE(window.mask().contains(GetParam().bounds.topLeft()));
    EXPECT_TRUE(window.mask().contains(GetParam().bounds.center()));
}

// The same table feeds both the parameterised outline cases and the table-wide check below, so
// each new row is exercised by both.
const OutlineCase kOutlines[] = {
    {WindowOf("Form1"), QRect(QPoint(0, 0), QPoint(556, 528))},
    {WindowOf("Form2"), QRect(QPoint(0, 5), QPoint(370, 498))},
    {WindowOf("Form3"), QRect(QPoint(0, 2), QPoint(370, 496))},
    {WindowOf("Form4"), QRect(QPoint(0, 2), QPoint(370, 496))},
    {WindowOf("Form5"), QRect(QPoint(0, 2), QPoint(370, 496))},
    {WindowOf("Form7"), QRect(QPoint(0, 0), QPoint(284, 220))},
    {WindowOf("Form9"), QRect(QPoint(0, -1), QPoint(264, 207))},  // reaches above the top
    {WindowOf("Form10"), QRect(QPoint(0, 2), QPoint(308, 281))},
};

// Test names come from the window name, so each row of the table needs a distinct name.
INSTANTIATE_TEST_SUITE_P(Windows, WindowOutline, testing::ValuesIn(kOutlines),
                         [](const auto& info) { return std::string(info.param.window.name); });

// Hands the whole table to ExpectEveryWindowIn, separately from the per-row cases above.
TEST(WindowOutline, IsKnownForEveryWindowOfTheTable) { ExpectEveryWindowIn(kOutlines); }

// Any mouse button pressed on the background starts a move.
struct DragCase {
    NamedWindow window;
    Qt::MouseButton button;
    const char* label;
};
inline void PrintTo(const DragCase& c, std::ostream* out) { *out << c.label; }

class BackgroundPress : public testing::TestWithParam<DragCase> {};

// The count is read while the button is still down, so a move that began only on release would
// fail; the release afterwards leaves no button held for later events.
TEST_P(BackgroundPress, StartsAMove) {
    WatchedWindow run(GetParam().window);
    frame::BorderlessWindow& window = run.window;
    const QPoint at = BackgroundPoint(window);
    QTest::mousePress(&window, GetParam().button, Qt::NoModifier, at);
    EXPECT_EQ(run.drags.count(), 1);
    QTest::mouseRelease(&window, GetParam().button, Qt::NoModifier, at);
}

// The label doubles as the test name, which is why Form1 appears three times under different
// labels.
INSTANTIATE_TEST_SUITE_P(
    Buttons, BackgroundPress,
    testing::Values(DragCase{WindowOf("Form1"), Qt::LeftButton, "MainLeft"}, DragCase{WindowOf("Form1"), Qt::RightButton, "MainRight"},
                    DragCase{WindowOf("Form1"), Qt::MiddleButton, "MainMiddle"}, DragCase{WindowOf("Form2"), Qt::LeftButton, "Keyboard"},
                    DragCase{WindowOf("Form3"), Qt::RightButton, "WhoWeAre"}, DragCase{WindowOf("Form4"), Qt::LeftButton, "Help"},
                    DragCase{WindowOf("Form5"), Qt::MiddleButton, "Terms"}, DragCase{WindowOf("Form10"), Qt::LeftButton, "Magnifier"}),
    [](const auto& info) { return std::string(info.param.label); });

// Presses on controls stay with the controls.
struct ControlPressCase {
    NamedWindow window;
    const char* control;
};
inline void PrintTo(const ControlPressCase& c, std::ostream* out) { *out << c.window.name << " " << c.control; }

class ControlPress : public testing::TestWithParam<ControlPressCase> {};

TEST_P(ControlPress, NeverStartsAMove) {
    WatchedWindow run(GetParam().window);
    // The control is looked up by object name; a renamed control fails the assertion rather than
    // silently passing with no drag.
    auto* control = run.window.findChild<QWidget*>(GetParam().control);
    ASSERT_NE(control, nullptr);
    QWidget* target = control;
    // For a text box or list box the press is sent to the inner editor or viewport rather than to
    // the wrapper widget.
    if (auto* box = qobject_cast<platform::TextBox*>(control)) target = box->editor();
    if (auto* list = qobject_cast<platform::ListBox*>(control)) target = list->viewport();
    // Both left and right are pressed and released at the target's centre; zero drags over all of
    // them is required.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(target, button, Qt::NoModifier, target->rect().center());
        QTest::mouseRelease(target, button, Qt::NoModifier, target->rect().center());
    }
    EXPECT_EQ(run.drags.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlPress,
    testing::Values(ControlPressCase{WindowOf("Form1"), "Label6"}, ControlPressCase{WindowOf("Form1"), "Label10"},
                    ControlPressCase{WindowOf("Form1"), "Label3"}, ControlPressCase{WindowOf("Form1"), "Text1"},
                    ControlPressCase{WindowOf("Form1"), "List1"}, ControlPressCase{WindowOf("Form1"), "Image2"},
                    ControlPressCase{WindowOf("Form2"), "Image14"}, ControlPressCase{WindowOf("Form3"), "Label13"},
                    ControlPressCase{WindowOf("Form4"), "Label12"}, ControlPressCase{WindowOf("Form5"), "Text1"},
                    ControlPressCase{WindowOf("Form10"), "Text2"}),
    [](const auto& info) {
        return std::string(info.param.window.name) + "_" + info.param.control;
    });

TEST(SplashWindow, CannotBeMovedOrClosedByTheUser) {
    WatchedWindow run(WindowOf("Form7"));
    frame::BorderlessWindow& splash = run.window;
    // Three presses with no releases in between, then a single left release: no combination of
    // held buttons may start a move.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(&splash, button, Qt::NoModifier, BackgroundPoint(splash));
    QTest::mouseRelease(&splash, Qt::LeftButton, Qt::NoModifier, BackgroundPoint(splash));
    EXPECT_EQ(run.drags.count(), 0);
    // close() stands in for the desktop's request; the splash must remain both registered with the
    // owner and on screen.
    splash.close();  // the desktop's close request
    EXPECT_TRUE(run.program.owner.ifOpen<windows::SplashWindow>());
    EXPECT_TRUE(splash.isVisible());
}

// The exit window differs from the others: a press alone starts nothing, and a move begins only on
// pointer motion while a button is held.
TEST(ExitWindow, MovesOnlyWhilePointerMovesWithAButtonHeld) {
    WatchedWindow run(WindowOf("Form9"));
    frame::BorderlessWindow& exit = run.window;
    const QPoint at = BackgroundPoint(exit);
    MoveOver(exit, at);  // no button: a move would stick the window to the pointer
    EXPECT_EQ(run.drags.count(), 0);
    QTest::mousePress(&exit, Qt::LeftButton, Qt::NoModifier, at);  // no drag on a press
    EXPECT_EQ(run.drags.count(), 0);
    // A 3-pixel move with the left button held must start exactly one drag.
    MoveOver(exit, at + QPoint(3, 0), Qt::LeftButton);
    EXPECT_EQ(run.drags.count(), 1);
    QTest::mouseRelease(&exit, Qt::LeftButton, Qt::NoModifier, at);
    // After release, dragging across the Yes and No buttons with the button held must not add a
    // second drag, leaving the count at 1.
    MoveOver(yesButton(run.program.owner.window<windows::ExitWindow>()), {}, Qt::LeftButton);
    MoveOver(noButton(run.program.owner.window<windows::ExitWindow>()), {}, Qt::LeftButton);
    EXPECT_EQ(run.drags.count(), 1);
}

TEST(PointerFollower, FollowsThePointerUntilTheButtonIsReleased) {
    Program program;
    windows::WhoWeAreWindow& window = program.owner.window<windows::WhoWeAreWindow>();
    window.present();
    const QPoint start = window.pos();
    const QPoint at = BackgroundPoint(window);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at);
    // Built by hand so the event carries a held left button (buttons) while the changing button is
    // NoButton, with local and global positions both offset by (40, 25).
    QMouseEvent drag(QEvent::MouseMove, at + QPoint(40, 25), window.mapToGlobal(at) + QPoint(40, 25),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drag);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 25));
    const QPoint moved = window.pos();
    EXPECT_NE(moved, start);
    // A move with no button held after the release must leave the position where the drag ended.
    MoveOver(window, at);  // after the release the window stays put
    EXPECT_EQ(window.pos(), moved);
}

// Each close picture unloads its own window and nothing else.
struct CloseCase {
    NamedWindow window;
    std::function<platform::SkinButton&(windows::WindowOwner&)> closePicture;
};
inline void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.window.name; }

class ClosePicture : public testing::TestWithParam<CloseCase> {};

// Paint events a widget receives.
struct PaintCounter : QObject {
    // The filter is installed on construction; the widget must outlive this counter's use.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets every event, paints included, still reach the widget; the filter
        // only counts.
        return false;
    }
    int paints = 0;
};

TEST_P(ClosePicture, UnloadsOnlyItsWindow) {
    Program program;
    program.owner.window<windows::MainWindow>().present();
    frame::BorderlessWindow& window = GetParam().window.open(program.owner);
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));  // until then nothing paints
    platform::SkinButton& button = GetParam().closePicture(program.owner);
    // The skin has no pressed face: the click must not flush the window
    // just before it closes (on Qt 6.4's Wayland, a frame callback in
    // flight when a window hides races Qt's event thread).
    PaintCounter painted(button);
    // Starts at -1 so that if clicked never fires the expectation of 0 fails instead of passing.
    int paintedWhenClicked = -1;
    // Records the paint count at the moment clicked is emitted, i.e. paints caused by the press
    // itself.
    QObject::connect(&button, &QAbstractButton::clicked, [&] { paintedWhenClicked = painted.paints; });
    click(button);
    EXPECT_EQ(paintedWhenClicked, 0);
    // Beyond closing its own window, the click must leave the main window loaded and visible and
    // must not request a quit.
    EXPECT_FALSE(GetParam().window.isLoaded(program.owner));
    EXPECT_TRUE(program.owner.ifOpen<windows::MainWindow>());
    EXPECT_TRUE(program.owner.window<windows::MainWindow>().isVisible());
    EXPECT_EQ(program.quits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosePicture,
    testing::Values(
        CloseCase{WindowOf("Form2"), [](windows::WindowOwner& f) -> platform::SkinButton& { return closeButton(f.window<windows::KeyboardWindow>()); }},
        CloseCase{WindowOf("Form3"), [](windows::WindowOwner& f) -> platform::SkinButton& { return closeButton(f.window<windows::WhoWeAreWindow>()); }},
        CloseCase{WindowOf("Form4"), [](windows::WindowOwner& f) -> platform::SkinButton& { return closeButton(f.window<windows::HelpWindow>()); }},
        CloseCase{WindowOf("Form5"), [](windows::WindowOwner& f) -> platform::SkinButton& { return closeButton(f.window<windows::TermsWindow>()); }},
        CloseCase{WindowOf("Form9"), [](windows::WindowOwner& f) -> platform::SkinButton& { return noButton(f.window<windows::ExitWindow>()); }},
        CloseCase{WindowOf("Form10"), [](windows::WindowOwner& f) -> platform::SkinButton& { return closeButton(f.window<windows::MagnifierWindow>()); }}),
    [](const auto& info) { return std::string(info.param.window.name); });

// The desktop's close (Alt+F4, the taskbar) does what the window's own close does.
class DesktopClose : public testing::TestWithParam<NamedWindow> {};

TEST_P(DesktopClose, ActsAsTheClosePicture) {
    Program program;
    frame::BorderlessWindow& window = GetParam().open(program.owner);
    window.present();
    // close() here plays the desktop's close; afterwards the window must be unloaded, as with its
    // own close picture.
    window.close();
    EXPECT_FALSE(GetParam().isLoaded(program.owner));
}

INSTANTIATE_TEST_SUITE_P(Windows, DesktopClose, testing::Values(WindowOf("Form2"), WindowOf("Form3"), WindowOf("Form4"), WindowOf("Form5"), WindowOf("Form9"), WindowOf("Form10")),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopClose, OnTheMainWindowAsksToExit) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    main.present();
    // On the main window the desktop close does not quit: main stays loaded and visible, and the
    // exit window is opened and shown instead.
    main.close();
    EXPECT_TRUE(program.owner.ifOpen<windows::MainWindow>());
    EXPECT_TRUE(main.isVisible());
    ASSERT_TRUE(program.owner.ifOpen<windows::ExitWindow>());
    EXPECT_TRUE(program.owner.window<windows::ExitWindow>().isVisible());
    EXPECT_EQ(program.quits, 0);
}

TEST(Reopening, BuildsTheWindowAfreshWithItsOutline) {
    Program program;
    windows::WhoWeAreWindow* first = &program.owner.window<windows::WhoWeAreWindow>();
    first->present();
    click(closeButton(*first));
    // After the unloaded window is destroyed, first must not be used again; second is fetched anew
    // from the owner.
    destroyUnloaded();
    windows::WhoWeAreWindow& second = program.owner.window<windows::WhoWeAreWindow>();
    // A freshly built window already carries a non-empty mask, yet stays hidden until present() is
    // called.
    EXPECT_FALSE(second.mask().isEmpty());
    EXPECT_FALSE(second.isVisible());
}

TEST(UntrappedErrors, AreReportedAndTheProgramGoesOn) {
    ExpectedErrors reported;
    struct Throwing : QObject {
        // Every event sent to this object throws, standing for an error raised inside event
        // handling.
        bool event(QEvent*) override { throw std::runtime_error("property access failed"); }
    } object;
    QEvent event(QEvent::User);
    // The exception must not escape sendEvent; instead exactly one message with the exception's
    // text must be recorded by reported.
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&object, &event));
    ASSERT_EQ(reported.messages().size(), 1u);
    EXPECT_EQ(reported.messages().front(), "property access failed");
}
