// The dictionary as a user meets it: the splash, the main window's list,
// search and displays, the magnifier and the exit confirmation.
#include "WindowTestSupport.h"

#include "core/WordTable.h"
#include "layouts/Palette.h"
#include "platform/Colours.h"
#include "platform/GlyphClipboard.h"
#include "platform/GlyphText.h"
#include "windows/WindowOwner.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

using namespace testing_support;
using platform::glyphText;
using platform::toQColor;

namespace {

// The main window as the splash leaves it.
windows::MainWindow& StartUp(Program& program) {
    // Fires the splash timer by hand instead of waiting its 4000 ms. The splash then hands over to
    // the main window, which is returned.
    program.owner.window<windows::SplashWindow>().present();
    emit SplashTimer(program.owner.window<windows::SplashWindow>()).timeout();
    return program.owner.window<windows::MainWindow>();
}

// `glyphText` turns a table entry's glyph codes into the text the boxes show, so the expected text
// is built the same way as the displayed text.
QString MeaningOf(int position) { return glyphText(core::meaning(position)); }
QString OriginOf(int position) { return glyphText(core::origin(position)); }

// Checks the selected row and both displays together. A negative position means no row is
// selected, and then both displays must be empty.
void ExpectShows(windows::MainWindow& main, int position) {
    EXPECT_EQ(wordList(main).currentRow(), position);
    EXPECT_EQ(meaningBox(main).text(), position < 0 ? QString() : MeaningOf(position));
    EXPECT_EQ(originLabel(main).text(), position < 0 ? QString() : OriginOf(position));
}

}  // namespace

TEST(StartUp, SplashGivesWayToTheMainWindowOnce) {
    Program program;
    windows::SplashWindow& splash = program.owner.window<windows::SplashWindow>();
    splash.present();
    // The timer is 4000 ms and already running once the splash is presented, while no main window
    // exists yet.
    EXPECT_EQ(SplashTimer(splash).interval(), 4000);
    EXPECT_TRUE(SplashTimer(splash).isActive());
    EXPECT_FALSE(program.owner.ifOpen<windows::MainWindow>());

    // When the main window first shows, the splash is already gone.
    bool splashGoneWhenMainShown = false;
    // Installed on the application, this filter sees every object's events. It acts on the Show
    // event of the object named "Form1" and records at that moment whether the splash is still
    // open. Returning false lets each event go on as usual.
    struct ShowWatch : QObject {
        std::function<void()> onShow;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->objectName() == "Form1") onShow();
            return false;
        }
    } watch;
    watch.onShow = [&] { splashGoneWhenMainShown = !program.owner.ifOpen<windows::SplashWindow>(); };
    // The filter is installed only around the timeout, so it sees only the hand-over's Show
    // events.
    qApp->installEventFilter(&watch);
    emit SplashTimer(splash).timeout();
    qApp->removeEventFilter(&watch);

    EXPECT_TRUE(splashGoneWhenMainShown);
    EXPECT_FALSE(program.owner.ifOpen<windows::SplashWindow>());
    windows::MainWindow* main = program.owner.ifOpen<windows::MainWindow>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // After unloaded windows are destroyed, the same main-window pointer must remain. The
    // hand-over created the main window once and nothing closed it.
    destroyUnloaded();
    EXPECT_EQ(program.owner.ifOpen<windows::MainWindow>(), main);  // created once
    // Closing the splash must not end the program.
    EXPECT_EQ(program.quits, 0);
}

TEST(MainWindow, OpensWithTheWordListAndNothingSelected) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    // All 66 rows must show their headword's glyph text in table order.
    ASSERT_EQ(wordList(main).count(), 66);
    for (int row = 0; row < 66; ++row) EXPECT_EQ(wordList(main).item(row)->text(), glyphText(core::headword(row))) << row;
    // Row 45 keeps its trailing blank in the list.
    EXPECT_EQ(wordList(main).item(45)->text(), QStringLiteral("Wvm "));
    ExpectShows(main, -1);
    EXPECT_TRUE(searchBox(main).text().isEmpty());
    // The focus check shows keystrokes reach the search box with no click first.
    EXPECT_EQ(main.focusWidget(), searchBox(main).editor());  // typing goes to the search box
}

struct SearchCase {
    const char* label;
    QString typed;
    int row;
};
inline void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.label; }

class TypingInTheSearchBox : public testing::TestWithParam<SearchCase> {};

TEST_P(TypingInTheSearchBox, SelectsTheFirstMatchAndShowsItsEntry) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Type(*searchBox(main).lineEdit(), GetParam().typed);
    // The search only selects a row. It never rewrites what was typed, for example by completing
    // it to the headword.
    EXPECT_EQ(searchBox(main).text(), GetParam().typed);  // the search never changes the search text
    ExpectShows(main, GetParam().row);
}

// Traces: "A" and "a" both select row 0. "K" gives 8 but "Kj" gives 9, because the match must
// begin with the whole text. "Kjz" gives -1, since one further letter breaks the match. "Wvm" and
// "Wvm " both reach row 45.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypingInTheSearchBox,
    testing::Values(SearchCase{"UpperA", "A", 0}, SearchCase{"LowerA", "a", 0}, SearchCase{"K", "K", 8},
                    SearchCase{"LowerD", "d", 6}, SearchCase{"UpperG", "G", 25},
                    SearchCase{"KjPrefersRow9", "Kj", 9}, SearchCase{"ZzPrefersRow47", "Zz", 47},
                    SearchCase{"WvmWithoutBlank", "Wvm", 45}, SearchCase{"WvmWithBlank", "Wvm ", 45},
                    SearchCase{"NothingBeginsWithE", "e", -1},
                    SearchCase{"MatchBrokenByNextLetter", "Kjz", -1},
                    SearchCase{"GlyphCodeOutsideLatin1", glyphText("\x87K"), 10},
                    SearchCase{"WholeHeadwordWithEllipsisByte", glyphText(core::headword(35)), 35}),
    [](const auto& info) { return std::string(info.param.label); });

// Trace: "Kj" shows row 9, one Backspace leaves "K" on row 8, and a second leaves the box empty.
// An empty box selects no row at all, not row 0.
TEST(MainWindow, DeletingTheSearchTextClearsTheSelection) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Type(*searchBox(main).lineEdit(), "Kj");
    ExpectShows(main, 9);
    QTest::keyClick(searchBox(main).lineEdit(), Qt::Key_Backspace);
    ExpectShows(main, 8);
    QTest::keyClick(searchBox(main).lineEdit(), Qt::Key_Backspace);
    ExpectShows(main, -1);
}

TEST(MainWindow, PastingTextThatIsNotGlyphCodesMatchesNothing) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Type(*searchBox(main).lineEdit(), "A");
    // A Bengali letter and an emoji appended after "A" are not glyph codes, so nothing matches.
    searchBox(main).lineEdit()->insert(QString::fromUtf8("\u0985\U0001F600"));
    ExpectShows(main, -1);
    // 100000 copies of 'A' begin no headword, so the selection clears again.
    searchBox(main).setText(QString(100000, QChar(u'A')));  // a huge paste
    ExpectShows(main, -1);
}

TEST(MainWindow, ClickingARowShowsItsEntryAndLeavesTheSearchBox) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Type(*searchBox(main).lineEdit(), "G");
    for (int row : {0, 1, 2, 44, 62, 65}) {
        QListWidgetItem* item = wordList(main).item(row);
        // The row is scrolled into view first, so its rectangle lies in the viewport. Rows far
        // down, such as 65, would otherwise be off-screen and the click would miss.
        wordList(main).scrollToItem(item);
        click(*wordList(main).viewport(), wordList(main).visualItemRect(item).center());
        ExpectShows(main, row);
        // The search text stays "G" throughout, so choosing a row never writes its headword into
        // the search box.
        EXPECT_EQ(searchBox(main).text(), "G");
    }
    // Rows 1 and 2 share one meaning text.
    EXPECT_EQ(MeaningOf(1), MeaningOf(2));
}

TEST(MainWindow, ArrowKeysShowEntriesExactlyAsClicks) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    // Trace: Down from row 0 gives 1, End gives 65 (the last of 66 rows), and Up gives 64. Each
    // step must update the displays as a click would.
    wordList(main).setFocus();
    wordList(main).selectRow(0);
    QTest::keyClick(&wordList(main), Qt::Key_Down);
    ExpectShows(main, 1);
    QTest::keyClick(&wordList(main), Qt::Key_End);
    ExpectShows(main, 65);
    QTest::keyClick(&wordList(main), Qt::Key_Up);
    ExpectShows(main, 64);
}

// The origin of row 39 holds "&" as a glyph code: it is drawn as itself,
// never taken for a shortcut marker that would hide it.
TEST(MainWindow, OriginLabelDrawsTheAmpersandAsAGlyph) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    wordList(main).selectRow(39);
    const QString origin = originLabel(main).text();
    // Row 39's origin begins with "d&". Joining the drawn lines with blanks must give back the
    // whole text, so the '&' is drawn and not consumed.
    ASSERT_TRUE(origin.startsWith(u"d&"));
    EXPECT_EQ(originLabel(main).lines().join(u' '), origin);
}

TEST(MainWindow, LongOriginWrapsAtBlanksInsideTheLabel) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    wordList(main).selectRow(38);
    const QFontMetricsF metrics(originLabel(main).font());
    const QStringList lines = originLabel(main).lines();
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(u' '), originLabel(main).text());
    // Only lines that contain a blank are held to the label's width. A single word has nowhere to
    // break, so it may be wider.
    for (const QString& line : lines) {
        if (line.contains(u' ')) {
            EXPECT_LE(metrics.horizontalAdvance(line), originLabel(main).width()) << line.toStdString();
        }
    }
}

TEST(MenuLabels, LightUpUntilThePointerMovesOverTheBackground) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    platform::LabelButton& posk = keyboardMenu(main);
    platform::LabelButton& wwa = whoWeAreMenu(main);
    // Menu labels start transparent with green text.
    EXPECT_FALSE(posk.isOpaque());
    EXPECT_EQ(posk.textColour(), toQColor(layouts::kGreen));

    MoveOver(posk);
    EXPECT_TRUE(posk.isOpaque());
    EXPECT_EQ(posk.backgroundColour(), toQColor(layouts::kDarkGreen));
    // A direct move from one label to the next crosses no background, so the first label stays
    // lit. Only a move over the background clears it.
    MoveOver(wwa);  // a fast move across the gap: no move over the background
    EXPECT_TRUE(posk.isOpaque());
    EXPECT_TRUE(wwa.isOpaque());
    MoveOver(searchBox(main));  // another control resets nothing
    EXPECT_TRUE(posk.isOpaque());

    // In main-window coordinates, {20, 500} is background. That one move must return all four menu
    // labels to transparent with green text.
    MoveOver(main, {20, 500});
    for (platform::LabelButton* menu : {&keyboardMenu(main), &whoWeAreMenu(main), &helpMenu(main), &termsMenu(main)}) {
        const std::string name = menu->text().toStdString();
        EXPECT_FALSE(menu->isOpaque()) << name;
        EXPECT_EQ(menu->textColour(), toQColor(layouts::kGreen)) << name;
    }
}

TEST(MenuLabels, CloseAndMinimiseNeverChangeColour) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    for (platform::LabelButton* button : {&exitButton(main), &minimiseButton(main)}) {
        platform::LabelButton& label = *button;
        const std::string name = label.toolTip().toStdString();
        // Opacity and both colours are captured as one tuple, then compared after a hover and a
        // move over the background.
        const auto before = std::tuple(label.isOpaque(), label.backgroundColour(), label.textColour());
        MoveOver(label);
        MoveOver(main, {20, 500});
        EXPECT_EQ(std::tuple(label.isOpaque(), label.backgroundColour(), label.textColour()), before) << name;
    }
}

TEST(MenuLabels, MinimiseMinimisesOnlyTheMainWindow) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    // The keyboard is opened from its menu first, so the check can show minimising leaves that
    // window visible and unminimised.
    click(keyboardMenu(main));
    click(minimiseButton(main));
    EXPECT_TRUE(main.isMinimized());
    EXPECT_FALSE(program.owner.window<windows::KeyboardWindow>().isMinimized());
    EXPECT_TRUE(program.owner.window<windows::KeyboardWindow>().isVisible());
}

// `menu` picks the label to click, and `window` looks up the window the label should open. Because
// the lookup uses `ifOpen`, a window that was never opened reads as null.
struct MenuCase {
    const char* label;
    std::function<platform::LabelButton&(windows::MainWindow&)> menu;
    std::function<QWidget*(windows::WindowOwner&)> window;
};
inline void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.label; }

class MenuLabelClick : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuLabelClick, OpensOneWindowHoweverOftenClicked) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    click(GetParam().menu(main));
    QWidget* first = GetParam().window(program.owner);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    click(GetParam().menu(main));
    EXPECT_EQ(GetParam().window(program.owner), first);
    int shown = 0;
    // Counts visible top-level widgets sharing the opened window's object name. Exactly one means
    // the second click reused the window instead of adding another.
    for (QWidget* w : QApplication::topLevelWidgets()) shown += w->objectName() == first->objectName() && w->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(main.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Labels, MenuLabelClick,
    testing::Values(MenuCase{"Keyboard", [](windows::MainWindow& m) -> platform::LabelButton& { return keyboardMenu(m); },
                             [](windows::WindowOwner& f) -> QWidget* { return f.ifOpen<windows::KeyboardWindow>(); }},
                    MenuCase{"WhoWeAre", [](windows::MainWindow& m) -> platform::LabelButton& { return whoWeAreMenu(m); },
                             [](windows::WindowOwner& f) -> QWidget* { return f.ifOpen<windows::WhoWeAreWindow>(); }},
                    MenuCase{"Help", [](windows::MainWindow& m) -> platform::LabelButton& { return helpMenu(m); },
                             [](windows::WindowOwner& f) -> QWidget* { return f.ifOpen<windows::HelpWindow>(); }},
                    MenuCase{"Terms", [](windows::MainWindow& m) -> platform::LabelButton& { return termsMenu(m); },
                             [](windows::WindowOwner& f) -> QWidget* { return f.ifOpen<windows::TermsWindow>(); }},
                    MenuCase{"Exit", [](windows::MainWindow& m) -> platform::LabelButton& { return exitButton(m); },
                             [](windows::WindowOwner& f) -> QWidget* { return f.ifOpen<windows::ExitWindow>(); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Magnifier, OpensWithTheCurrentEntryAndLeavesTheMainWindowAsItWas) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    wordList(main).selectRow(0);
    click(magnifierButton(main));
    windows::MagnifierWindow& magnifier = program.owner.window<windows::MagnifierWindow>();
    EXPECT_TRUE(magnifier.isVisible());
    EXPECT_EQ(meaningBox(magnifier).text(), MeaningOf(0));
    EXPECT_EQ(originBox(magnifier).text(), OriginOf(0));
    ExpectShows(main, 0);
    // A freshly opened magnifier shows both boxes at 14.25 points.
    EXPECT_DOUBLE_EQ(meaningBox(magnifier).fontSize(), 14.25);
    EXPECT_DOUBLE_EQ(originBox(magnifier).fontSize(), 14.25);
}

TEST(Magnifier, WithNothingSelectedBothBoxesAreEmpty) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    click(magnifierButton(main));
    EXPECT_TRUE(meaningBox(program.owner.window<windows::MagnifierWindow>()).text().isEmpty());
    EXPECT_TRUE(originBox(program.owner.window<windows::MagnifierWindow>()).text().isEmpty());
}

TEST(Magnifier, SizePicturesSetFixedSizesUntilReopened) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    wordList(main).selectRow(3);
    click(magnifierButton(main));
    windows::MagnifierWindow* magnifier = &program.owner.window<windows::MagnifierWindow>();
    // Trace: from 14.25, "smaller" gives 14, and two "larger" clicks then give 16. Both boxes
    // change together.
    click(smallerButton(*magnifier));
    EXPECT_DOUBLE_EQ(meaningBox(*magnifier).fontSize(), 14);
    EXPECT_DOUBLE_EQ(originBox(*magnifier).fontSize(), 14);
    click(largerButton(*magnifier));
    click(largerButton(*magnifier));
    EXPECT_DOUBLE_EQ(meaningBox(*magnifier).fontSize(), 16);
    EXPECT_DOUBLE_EQ(originBox(*magnifier).fontSize(), 16);

    // Later selections do not follow; the button copies them again, size kept.
    wordList(main).selectRow(38);
    // Selecting row 38 leaves the magnifier on row 3's meaning. Only the magnifier button copies
    // the entry again, reusing the same window and keeping the 16-point size.
    EXPECT_EQ(meaningBox(*magnifier).text(), MeaningOf(3));
    click(magnifierButton(main));
    EXPECT_EQ(&program.owner.window<windows::MagnifierWindow>(), magnifier);
    EXPECT_EQ(meaningBox(*magnifier).text(), MeaningOf(38));
    EXPECT_EQ(originBox(*magnifier).text(), OriginOf(38));
    EXPECT_DOUBLE_EQ(meaningBox(*magnifier).fontSize(), 16);

    // Closed and opened again: the layout's size, and the text copied again.
    click(closeButton(*magnifier));
    // Once the magnifier is closed and destroyed, the next one starts again at 14.25 with the
    // current row's text.
    destroyUnloaded();
    wordList(main).selectRow(5);
    click(magnifierButton(main));
    EXPECT_DOUBLE_EQ(meaningBox(program.owner.window<windows::MagnifierWindow>()).fontSize(), 14.25);
    EXPECT_EQ(meaningBox(program.owner.window<windows::MagnifierWindow>()).text(), MeaningOf(5));
}

TEST(ExitWindow, NoReturnsToTheProgramAsItWas) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Type(*searchBox(main).lineEdit(), "DG");
    click(exitButton(main));
    windows::ExitWindow* exit = &program.owner.window<windows::ExitWindow>();
    // A second click on exit reuses the open confirmation window.
    click(exitButton(main));  // a second click leaves one exit window
    EXPECT_EQ(&program.owner.window<windows::ExitWindow>(), exit);
    click(noButton(*exit));
    EXPECT_FALSE(program.owner.ifOpen<windows::ExitWindow>());
    EXPECT_EQ(program.quits, 0);
    EXPECT_EQ(searchBox(main).text(), "DG");
    // "DG" selects row 7. After No, both the search text and the displays are as they were.
    ExpectShows(main, 7);
}

TEST(ExitWindow, YesEndsTheProgramWithEveryWindowOpen) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    // Every menu window and the magnifier are opened before Yes, so the check below covers each of
    // them.
    for (platform::LabelButton* menu : {&keyboardMenu(main), &whoWeAreMenu(main), &helpMenu(main), &termsMenu(main)}) click(*menu);
    click(magnifierButton(main));
    click(exitButton(main));
    click(yesButton(program.owner.window<windows::ExitWindow>()));
    EXPECT_EQ(program.quits, 1);
    EXPECT_TRUE(program.owner.hasEnded());
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only the program's layout windows are checked. Other top-level widgets may stay visible.
        if (qobject_cast<platform::LayoutWindow*>(w)) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
    EXPECT_FALSE(program.owner.ifOpen<windows::MainWindow>());
    EXPECT_FALSE(program.owner.ifOpen<windows::KeyboardWindow>());
    EXPECT_FALSE(program.owner.ifOpen<windows::MagnifierWindow>());
}

// Unicode Bengali in the search box: typed by a Unicode keyboard, mixed with
// the on-screen keyboard's glyph codes, or odd input that must find nothing.
INSTANTIATE_TEST_SUITE_P(
    Unicode, TypingInTheSearchBox,
    testing::Values(SearchCase{"OneLetter", u"ক"_s, 8}, SearchCase{"TwoPartVowel", u"জো"_s, 15},
                    SearchCase{"TwoPartVowelInTwoKeys", u"জ\u09C7\u09BE"_s, 15},
                    SearchCase{"UnicodeThenGlyphCodes", u"অ"_s + glyphText("\x94Q"), 1},
                    SearchCase{"WholeHeadwordWithZwnj", u"বোররাক্\u200C"_s, 64},
                    SearchCase{"NoHeadwordBeginsSo", u"ঝ"_s, -1}, SearchCase{"OnlyZwj", u"\u200D"_s, -1},
                    SearchCase{"LoneVowelSign", u"\u09BF"_s, -1}, SearchCase{"LoneVirama", u"\u09CD"_s, -1}),
    [](const auto& info) { return std::string(info.param.label); });

// The text mixes Unicode "অ", which alone selects row 0, with a glyph code appended by the
// on-screen key. The search over the whole mixed text then selects row 1.
TEST(MainWindow, OnScreenKeysAfterUnicodeTypingSearchTheWholeText) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Type(*searchBox(main).lineEdit(), u"অ"_s);
    ExpectShows(main, 0);
    click(LetterKey(program.owner.window<windows::KeyboardWindow>(), "P"));  // the key for cha
    EXPECT_EQ(searchBox(main).text(), u"অP"_s);
    ExpectShows(main, 1);
}

namespace {

QClipboard& Clipboard() { return *QApplication::clipboard(); }

// Returns the bytes stored under the program's glyph-code MIME type, or an empty array when the
// clipboard offers no MIME data.
QByteArray ClipboardCodes() {
    const QMimeData* data = Clipboard().mimeData();
    return data ? data->data(QString::fromLatin1(platform::kGlyphCodesMimeType)) : QByteArray();
}

// Selects all in whichever editor the box uses, then sends the platform's Copy key sequence, so
// the copy takes the box's own key path.
void SelectAllAndCopy(platform::TextBox& box) {
    if (auto* line = qobject_cast<QLineEdit*>(box.editor())) line->selectAll();
    else qobject_cast<QPlainTextEdit*>(box.editor())->selectAll();
    QTest::keySequence(box.editor(), QKeySequence::Copy);
}

}  // namespace

// Every box of glyph text copies Unicode Bengali as plain text and its exact
// codes under the program's own type.
TEST(Clipboard, GlyphBoxesCopyUnicodeAndTheirCodes) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    wordList(main).selectRow(4);
    click(magnifierButton(main));  // the magnifier, with the same entry
    windows::MagnifierWindow& magnifier = program.owner.window<windows::MagnifierWindow>();
    // The search text is typed after the magnifier has copied row 4, and the magnifier does not
    // follow later selections.
    Type(*searchBox(main).lineEdit(), glyphText("AvB\x87jwm"));
    struct Box {
        const char* name;
        platform::TextBox& box;
        QString unicode;
        QByteArray codes;
    };
    const Box boxes[] = {
        {"search", searchBox(main), u"আইলেসি"_s, QByteArray("AvB\x87jwm")},
        {"meaning", meaningBox(main), u"এসেছি"_s, QByteArray("G\x87mwQ")},
        {"magnified meaning", meaningBox(magnifier), u"এসেছি"_s, QByteArray("G\x87mwQ")},
        {"magnified origin", originBox(magnifier), u"চর্যাপদ এর ব্যাকরণ"_s, QByteArray("Phv\xA9" "c` Gi e\xA8vKiY")},
    };
    // The clipboard is cleared before each copy, so a box that copied nothing cannot pass on the
    // previous box's data.
    for (const Box& b : boxes) {
        Clipboard().clear();
        SelectAllAndCopy(b.box);
        EXPECT_EQ(Clipboard().text(), b.unicode) << b.name;
        EXPECT_EQ(ClipboardCodes(), b.codes) << b.name;
    }
}

TEST(Clipboard, TermsBoxCopiesItsLatinTextUnchanged) {
    Program program;
    program.owner.window<windows::TermsWindow>().present();
    platform::TextBox& terms = disclaimerBox(program.owner.window<windows::TermsWindow>());
    ASSERT_FALSE(terms.text().isEmpty());
    Clipboard().clear();
    SelectAllAndCopy(terms);
    // Latin text copies as plain text with "\r\n" turned into "\n". No glyph-code data is added
    // for it.
    EXPECT_EQ(Clipboard().text(), terms.text().replace(u"\r\n"_s, u"\n"_s));
    EXPECT_TRUE(ClipboardCodes().isEmpty());
}

// Copy from the meaning box, paste into the search box: the exact codes come
// back, not their Unicode reading, and the search runs once on them.
TEST(Clipboard, PasteIntoTheSearchBoxRestoresTheExactCodes) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    wordList(main).selectRow(15);
    // A paste after copying from the meaning box must bring back the exact codes, equal to
    // `MeaningOf(15)`. No headword begins with that text, so the row is -1.
    SelectAllAndCopy(meaningBox(main));
    QTest::keySequence(searchBox(main).lineEdit(), QKeySequence::Paste);
    EXPECT_EQ(searchBox(main).text(), MeaningOf(15));
    ExpectShows(main, -1);  // no headword begins with this meaning
    searchBox(main).setText(QString());
    // Glyph-code MIME data for headword 15 is placed on the clipboard directly. Pasting it must
    // select row 15.
    Clipboard().setMimeData(platform::glyphMimeData(glyphText(core::headword(15))));
    QTest::keySequence(searchBox(main).lineEdit(), QKeySequence::Paste);
    EXPECT_EQ(searchBox(main).text(), glyphText(core::headword(15)));
    ExpectShows(main, 15);
}

struct PasteCase {
    const char* label;
    QString plain;
    QString inBox;  // empty: the plain text itself
    int row;
};
inline void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.label; }

class PastingPlainText : public testing::TestWithParam<PasteCase> {};

TEST_P(PastingPlainText, SearchesAsTyped) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Clipboard().setText(GetParam().plain);
    QTest::keySequence(searchBox(main).lineEdit(), QKeySequence::Paste);
    EXPECT_EQ(searchBox(main).text(), GetParam().inBox.isNull() ? GetParam().plain : GetParam().inBox);
    ExpectShows(main, GetParam().row);
}

// Repeats a mixed Latin, Bengali and emoji chunk until the text has at least 2^20 (1,048,576)
// UTF-16 units. The last chunk may take it past that.
QString MegabyteMixed() {
    QString text;
    while (text.size() < (1 << 20)) text += u"Ab অক \U0001F600 "_s;
    return text;
}

// Traces: Unicode "জোহা" selects row 15, and "Kj" pasted as plain Latin text selects row 9 just as
// typed. A lone high surrogate before "অ" matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, PastingPlainText,
    testing::Values(PasteCase{"Unicode", u"জোহা"_s, {}, 15}, PasteCase{"GlyphCodesAsLatin", u"Kj"_s, {}, 9},
                    PasteCase{"LoneSurrogate", QString(QChar(0xD800)) + u"অ"_s, {}, -1},
                    // The box keeps its first 32767 characters; nothing begins with them.
                    PasteCase{"MegabyteMixed", MegabyteMixed(), MegabyteMixed().left(32767), -1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Clipboard, CutFromTheSearchBoxEmptiesItAndClearsTheSelection) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    Type(*searchBox(main).lineEdit(), u"Kj"_s);
    ExpectShows(main, 9);
    // The whole text is selected before Cut. The cut must empty the box, clear the selection, and
    // put both the Unicode reading and the codes "Kj" on the clipboard.
    searchBox(main).lineEdit()->selectAll();
    QTest::keySequence(searchBox(main).lineEdit(), QKeySequence::Cut);
    EXPECT_TRUE(searchBox(main).text().isEmpty());
    ExpectShows(main, -1);
    EXPECT_EQ(Clipboard().text(), u"কল"_s);
    EXPECT_EQ(ClipboardCodes(), QByteArray("Kj"));
}

// The context menu's copy takes the same path as the keys.
TEST(Clipboard, ContextMenuCopyGivesUnicode) {
    Program program;
    windows::MainWindow& main = StartUp(program);
    wordList(main).selectRow(4);
    QLineEdit& meaning = *meaningBox(main).lineEdit();
    meaning.selectAll();
    Clipboard().clear();
    // A mouse context-menu event sent at the box's centre opens the box's own menu, which is then
    // found as the active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, meaning.rect().center(),
                            meaning.mapToGlobal(meaning.rect().center()));
    QApplication::sendEvent(&meaning, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* copy = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Copy"))) copy = action;
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    // The menu is closed after the action runs, so no popup stays open once the test ends.
    menu->close();
    EXPECT_EQ(Clipboard().text(), u"এসেছি"_s);
    EXPECT_EQ(ClipboardCodes(), QByteArray("G\x87mwQ"));
}
