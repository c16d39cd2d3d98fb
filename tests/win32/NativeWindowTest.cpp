// What only Windows' own interface shows, on Qt's windows platform (run under
// Wine by scripts/win32): every window cut to its outline as its window
// region, the windows without a taskbar button marked as tool windows, the
// window that never takes the keyboard never activated, a system menu and a
// minimise box on every window, a press the async key state reports up
// followed as any other, and the glyph font registered for this process only.
#include "layouts/WindowLayouts.h"
#include "platform/Fonts.h"
#include "frame/BorderlessWindow.h"
#include "tests/support/BackgroundPoint.h"
#include "tests/support/TestApplication.h"
#include "windows/WindowOwner.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

HWND Handle(QWidget& window) { return reinterpret_cast<HWND>(window.winId()); }

// The window's region as Windows holds it, in window pixels.
QRegion WindowRegion(QWidget& window) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(Handle(window), region);
    QRegion result;
    if (kind != ERROR) {
        const DWORD size = GetRegionData(region, 0, nullptr);
        std::vector<char> buffer(size);
        auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
        if (size && GetRegionData(region, size, data) == size) {
            const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
            for (DWORD i = 0; i < data->rdh.nCount; ++i)
                result += QRect(QPoint(rects[i].left, rects[i].top), QPoint(rects[i].right - 1, rects[i].bottom - 1));
        }
    }
    DeleteObject(region);
    return result;
}

// The outline in device pixels at the window's present scale, as Qt cuts a
// mask for the platform.
QRegion OutlineInDevicePixels(QWidget& window) {
    return QHighDpi::toNativeLocalRegion(window.mask(), window.windowHandle());
}

class NativeWindowTest : public ::testing::TestWithParam<layouts::WindowRow> {};

// Each window's region is the outline its load built, pixel for pixel, and
// only the windows the layouts give no taskbar button are tool windows.
TEST_P(NativeWindowTest, RegionIsTheOutlineAndTaskbarButtonAsTheLayoutSays) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("windows"));
    const layouts::WindowRow& row = GetParam();
    windows::WindowOwner owner(platform::desktopLinkOpener(), [] {});
    frame::BorderlessWindow& window = owner.window(row);
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The window region is in device pixels, the outline in the layout's:
    // at 100 % the two are the same.
    const QRegion region = WindowRegion(window);
    EXPECT_FALSE(region.isEmpty()) << row.className;
    if (window.devicePixelRatioF() == 1.0) EXPECT_EQ(region, window.mask()) << row.className;
    EXPECT_EQ(region, OutlineInDevicePixels(window))
        << row.className << ": the window region is not the outline at " << window.devicePixelRatioF() * 100 << " %";

    const LONG_PTR style = GetWindowLongPtrW(Handle(window), GWL_EXSTYLE);
    const bool tool = (style & WS_EX_TOOLWINDOW) != 0;
    EXPECT_EQ(tool, !row.layout().showInTaskbar) << row.className;
    EXPECT_EQ(IsWindowVisible(Handle(window)) != 0, true) << row.className;

    // A window that never takes the keyboard (the on-screen keyboard) is
    // activated by nothing, a click, its taskbar button or Alt+Tab, and
    // keeps its taskbar button; every other window is activated as usual.
    const bool neverActive = window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ((style & WS_EX_NOACTIVATE) != 0, neverActive) << row.className;
    if (neverActive && row.layout().showInTaskbar) EXPECT_NE(style & WS_EX_APPWINDOW, 0) << row.className;
    const LRESULT click = SendMessageW(Handle(window), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Handle(window)),
                                       MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(click == MA_NOACTIVATE, neverActive) << row.className;
}

// A left press whose button the async key state reports up (a touch or a
// pen turned into mouse input, a remote session; under Wine every press a
// test sends is one) moves the window with the pointer until its release,
// as any press on the background does, and then leaves it there. (The
// exit window begins its move at the first motion, the others at the press:
// from the second motion on, all follow alike. The splash never moves.)
TEST_P(NativeWindowTest, FollowsAPressTheKeyStateReportsUpUntilItsRelease) {
    const layouts::WindowRow& row = GetParam();
    if (row.className == std::string_view("SplashWindow")) GTEST_SKIP() << "the user cannot move the splash";
    windows::WindowOwner owner(platform::desktopLinkOpener(), [] {});
    frame::BorderlessWindow& window = owner.window(row);
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
    const QPoint at = testing_support::BackgroundPoint(window);
    const QPoint start = window.pos();
    QPoint pointer = window.mapToGlobal(at);
    const auto moveBy = [&](QPoint by) {  // the pointer, on the screen, with the button held
        pointer += by;
        QTest::mouseMove(&window, window.mapFromGlobal(pointer));
    };
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at);
    moveBy({30, 20});
    const QPoint begun = window.pos();
    moveBy({20, 10});
    EXPECT_EQ(window.pos(), begun + QPoint(20, 10)) << row.className << ": the press was dropped";
    EXPECT_NE(window.pos(), start) << row.className;
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, window.mapFromGlobal(pointer));
    EXPECT_EQ(window.pos(), begun + QPoint(20, 10)) << row.className;
    QTest::mouseMove(&window, window.mapFromGlobal(pointer + QPoint(15, 15)));  // no button: nothing follows
    EXPECT_EQ(window.pos(), begun + QPoint(20, 10)) << row.className << ": moved after the release";
}

// Every window has no frame but a system menu and a minimise box, so that
// the taskbar button, Win+Down and Alt+Space work on it; one with a taskbar
// button minimises from its system menu's command and restores.
TEST_P(NativeWindowTest, MinimisesFromItsSystemMenuWithoutAFrame) {
    const layouts::WindowRow& row = GetParam();
    windows::WindowOwner owner(platform::desktopLinkOpener(), [] {});
    frame::BorderlessWindow& window = owner.window(row);
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const LONG_PTR style = GetWindowLongPtrW(Handle(window), GWL_STYLE);
    EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX), WS_SYSMENU | WS_MINIMIZEBOX) << row.className;
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0) << row.className << ": a frame";
    // Alt+Space offers what the window can do, and nothing else.
    HMENU menu = GetSystemMenu(Handle(window), FALSE);
    ASSERT_NE(menu, nullptr) << row.className;
    for (const UINT command : {SC_MOVE, SC_MINIMIZE, SC_CLOSE})
        EXPECT_NE(GetMenuState(menu, command, MF_BYCOMMAND), UINT(-1)) << row.className << ": no command " << command;
    for (const UINT command : {SC_SIZE, SC_MAXIMIZE})
        EXPECT_EQ(GetMenuState(menu, command, MF_BYCOMMAND), UINT(-1)) << row.className << ": offers command " << command;
    if (!row.layout().showInTaskbar) return;
    SendMessageW(Handle(window), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsIconic(Handle(window)) != 0; })) << row.className;
    SendMessageW(Handle(window), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsIconic(Handle(window)) == 0; })) << row.className;
}

// The system menu's Close (where Alt+F4 ends too) is the desktop's close:
// the window closes, but the main window asks first, as its "x" does, and
// the splash stays its four seconds.
TEST_P(NativeWindowTest, SystemMenusCloseIsTheDesktopsClose) {
    const layouts::WindowRow& row = GetParam();
    windows::WindowOwner owner(platform::desktopLinkOpener(), [] {});
    frame::BorderlessWindow& window = owner.window(row);
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SendMessageW(Handle(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    QCoreApplication::processEvents();
    const std::string name(row.className);
    const bool stays = name == "MainWindow" || name == "SplashWindow";
    EXPECT_EQ(owner.ifOpen(row) != nullptr, stays) << name;
    const layouts::WindowRow& exit = *layouts::findWindowRow("ExitWindow");
    if (name == "MainWindow") EXPECT_NE(owner.ifOpen(exit), nullptr) << "the main window closed without asking";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, NativeWindowTest, ::testing::ValuesIn(layouts::kWindowRows),
                         [](const auto& info) { return std::string(info.param.className); });

// The bundled glyph font is this process's own: Qt gives it for its family
// name, and nothing was added to the system's fonts (folder or registry).
// Qt's font database on Windows is DirectWrite's, which keeps an application
// font in a collection of its own, out of GDI's sight: the text is drawn
// through Qt, so Qt's answer is the one that counts.
TEST(GlyphFontOnWindows, RegisteredForThisProcessOnly) {
    const QString family = platform::glyphFamily();
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    QFont font(family);
    font.setPixelSize(16);
    const QFontInfo shown(font);
    EXPECT_EQ(shown.family(), family) << "drawn with " << shown.family().toStdString();
    EXPECT_TRUE(shown.exactMatch()) << family.toStdString();

    const std::wstring name = family.toStdWString();
    wchar_t folder[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryW(folder, MAX_PATH), 0u);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / L"Fonts"))
        EXPECT_EQ(entry.path().filename().wstring().find(L"Pebble"), std::wstring::npos)
            << "a font file in the system's fonts: " << entry.path().string();
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            continue;
        wchar_t value[512];
        for (DWORD i = 0;; ++i) {
            DWORD length = 512;
            if (RegEnumValueW(key, i, value, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            EXPECT_EQ(std::wstring(value).find(name), std::wstring::npos) << "registered system-wide";
        }
        RegCloseKey(key);
    }
}

// The layouts' Latin faces are drawn from outlines, crisp at every scale
// (Windows' "MS Sans Serif" is a bitmap font).
TEST(LatinFacesOnWindows, AreDrawnFromOutlines) {
    for (const char* face : {"MS Sans Serif", "Times New Roman"}) {
        const QFontInfo shown(platform::makeFont(layouts::FontSpec{face, 8.25}));
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(shown.family(), shown.styleName()))
            << face << " is drawn with " << shown.family().toStdString() << ", a bitmap font";
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::TestApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
