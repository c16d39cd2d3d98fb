// The keyboard, help, terms and who-we-are windows.
#include "WindowTestSupport.h"

#include "layouts/WebAddresses.h"
#include "platform/GlyphText.h"
#include "windows/MainWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/MagnifierWindow.h"
#include "windows/WhoWeAreWindow.h"
#include "windows/HelpWindow.h"
#include "windows/TermsWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <set>

using namespace testing_support;
using platform::glyphText;

namespace {

// Bundles a program with the main window and the on-screen keyboard both presented. The members
// are initialised in declaration order, so `program` is built before `main` and `keyboard` are
// looked up through its owner; moving `program` below them would bind the references through an
// unconstructed object.
struct KeyboardRun {
    Program program;
    windows::MainWindow& main;
    windows::KeyboardWindow& keyboard;
    KeyboardRun() : main(program.owner.window<windows::MainWindow>()), keyboard(program.owner.window<windows::KeyboardWindow>()) {
        main.present();
        keyboard.present();
    }
    // Finds the letter key whose glyph code is `glyphCode` and clicks it. The typed text lands in
    // the main window's search box, never in the keyboard window itself.
    void type(const char* glyphCode) { click(LetterKey(keyboard, glyphCode)); }
};

}  // namespace

TEST(Keyboard, KeysBuildTheSearchTextAndSearchAfterEachKey) {
    KeyboardRun run;
    QSignalSpy searches(&searchBox(run.main), &platform::TextBox::changed);
    // One key press and what must follow it: the whole search text and the list row, where -1
    // means no row is selected.
    struct Step {
        const char* key;  // the glyph code the key types
        const char* text;
        int row;
    };
    // Trace: "K" selects row 8. "KAv" and "KAvB" begin no headword, so the row drops to -1 rather
    // than staying on row 8.
    for (const Step& step : {Step{"K", "K", 8}, Step{"Av", "KAv", -1}, Step{"B", "KAvB", -1}}) {
        run.type(step.key);
        EXPECT_EQ(searchBox(run.main).text(), QString::fromLatin1(step.text)) << step.key;
        EXPECT_EQ(wordList(run.main).currentRow(), step.row) << step.key;
    }
    EXPECT_EQ(searches.count(), 3);
    // Four characters in all: "Av" adds two and the other keys one each, so a two-character key
    // inserts both of its characters.
    EXPECT_EQ(searchBox(run.main).text().size(), 4);
}

// The edit state before the key press is the text plus either a selection or, when the length is
// 0, a caret at `selectionStart`. The expected text and caret position follow it.
struct InsertCase {
    const char* label;
    QString before;
    int selectionStart, selectionLength;  // a caret when the length is 0
    const char* key;  // the glyph code the key types
    QString after;
    int caretAfter;
};
// Lets gtest print a case by its label instead of dumping the struct's bytes.
inline void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.label; }

class KeyInsertion : public testing::TestWithParam<InsertCase> {};

TEST_P(KeyInsertion, ReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    KeyboardRun run;
    QLineEdit& edit = *searchBox(run.main).lineEdit();
    edit.setText(GetParam().before);
    // A zero length would make `setSelection` select nothing, so a caret is placed with
    // `setCursorPosition` instead.
    if (GetParam().selectionLength > 0) edit.setSelection(GetParam().selectionStart, GetParam().selectionLength);
    else edit.setCursorPosition(GetParam().selectionStart);
    QWidget* focusBefore = QApplication::focusWidget();
    run.type(GetParam().key);
    EXPECT_EQ(edit.text(), GetParam().after);
    EXPECT_EQ(edit.cursorPosition(), GetParam().caretAfter);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);  // the focus does not move
}

// Traces: "Kj" with the caret at 1, typing "b", gives "Kbj" with the caret at 2. "ABCD" with "BC"
// selected (start 1, length 2), typing "Av", gives "AAvD" with the caret at 1 + 2 = 3. The lambda
// names each instance after its label.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyInsertion,
    testing::Values(InsertCase{"MidText", "Kj", 1, 0, "b", "Kbj", 2},
                    InsertCase{"WholeSelection", "Gwjqvm", 0, 6, "A", "A", 1},
                    InsertCase{"PartSelection", "ABCD", 1, 2, "Av", "AAvD", 3},
                    InsertCase{"TwoCharacterKeyEndsInBlank", "Wvm", 3, 0, "_ ", "Wvm_ ", 5},
                    InsertCase{"GraveAccent", "", 0, 0, "`", "`", 1}),
    [](const auto& info) { return std::string(info.param.label); });

// The box is emptied before every key, so it holds only that key's code. The set keeps distinct
// texts, so two keys typing the same code would leave fewer than 50 entries.
TEST(Keyboard, EveryLetterKeyTypesItsOwnCode) {
    KeyboardRun run;
    std::set<QString> codes;
    for (platform::PictureButton* key : letterKeys(run.keyboard)) {
        searchBox(run.main).setText(QString());
        click(*key);
        EXPECT_EQ(searchBox(run.main).text(), glyphText(key->glyphCode())) << key->objectName().toStdString();
        codes.insert(searchBox(run.main).text());
    }
    EXPECT_EQ(codes.size(), 50u);
}

TEST(Keyboard, ClearEmptiesTheSearchAndTheDisplays) {
    KeyboardRun run;
    run.type("K");
    EXPECT_EQ(wordList(run.main).currentRow(), 8);
    // The first clear runs with row 8 selected. It must empty the text, deselect the row and blank
    // both the meaning and origin displays.
    click(clearKey(run.keyboard));
    EXPECT_TRUE(searchBox(run.main).text().isEmpty());
    EXPECT_EQ(wordList(run.main).currentRow(), -1);
    EXPECT_TRUE(meaningBox(run.main).text().isEmpty());
    EXPECT_TRUE(originLabel(run.main).text().isEmpty());
    // The spy is created only after the first clear, so it counts just the second one. That clear
    // finds the box empty and must not signal a change.
    QSignalSpy searches(&searchBox(run.main), &platform::TextBox::changed);
    click(clearKey(run.keyboard));  // already empty: stays empty, nothing to search
    EXPECT_TRUE(searchBox(run.main).text().isEmpty());
    EXPECT_EQ(searches.count(), 0);
}

TEST(Keyboard, CloseKeyLeavesTheSearchAsItWas) {
    KeyboardRun run;
    run.type("G");
    run.type("j");
    // Text and row are captured before closing so that closing can be shown to change neither.
    const QString text = searchBox(run.main).text();
    const int row = wordList(run.main).currentRow();
    click(closeButton(run.keyboard));
    EXPECT_FALSE(run.program.owner.ifOpen<windows::KeyboardWindow>());
    EXPECT_EQ(searchBox(run.main).text(), text);
    EXPECT_EQ(wordList(run.main).currentRow(), row);
}

// Only the keyboard is presented. The key press must bring the main window into being, hidden, and
// still run the search: "A" selects row 0.
TEST(Keyboard, AKeyLoadsTheMainWindowWithoutShowingIt) {
    Program program;
    windows::KeyboardWindow& keyboard = program.owner.window<windows::KeyboardWindow>();
    keyboard.present();
    click(LetterKey(keyboard, "A"));
    // Stops the test if no main window exists, so the checks below look at the window the key
    // produced.
    ASSERT_TRUE(program.owner.ifOpen<windows::MainWindow>());
    EXPECT_FALSE(program.owner.window<windows::MainWindow>().isVisible());
    EXPECT_EQ(searchBox(program.owner.window<windows::MainWindow>()).text(), "A");
    EXPECT_EQ(wordList(program.owner.window<windows::MainWindow>()).currentRow(), 0);
}

// Every keyboard the program creates is connected to the search box: one
// opened again after a close types there too, and once.
TEST(Keyboard, AReopenedKeyboardTypesIntoTheSearchBoxOnce) {
    // After the first keyboard is closed and destroyed, `window<KeyboardWindow>()` yields a fresh
    // one. Two "j" clicks giving exactly "Kjj" show each click appends once, so a keyboard hooked
    // up twice would double the letters.
    KeyboardRun run;
    run.type("K");
    click(closeButton(run.keyboard));
    destroyUnloaded();
    windows::KeyboardWindow& again = run.program.owner.window<windows::KeyboardWindow>();
    again.present();
    click(LetterKey(again, "j"));
    click(LetterKey(again, "j"));
    EXPECT_EQ(searchBox(run.main).text(), QStringLiteral("Kjj"));
    click(clearKey(again));
    EXPECT_TRUE(searchBox(run.main).text().isEmpty());
}

// A magnifier opened other than by the main window's picture starts with
// the main window's meaning.
TEST(Magnifier, OpenedAloneStartsWithTheMainWindowsMeaning) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    wordList(main).selectRow(4);
    EXPECT_EQ(meaningBox(program.owner.window<windows::MagnifierWindow>()).text(), meaningBox(main).text());
    EXPECT_FALSE(meaningBox(main).text().isEmpty());
}

TEST(Keyboard, ToolTipsOnlyOnClearAndClose) {
    Program program;
    windows::KeyboardWindow& keyboard = program.owner.window<windows::KeyboardWindow>();
    EXPECT_EQ(clearKey(keyboard).toolTip(), "Delate ");
    EXPECT_EQ(closeButton(keyboard).toolTip(), "Close");
    EXPECT_TRUE(LetterKey(keyboard, "K").toolTip().isEmpty());
}

// `program.links.opened` records every address the help window hands on. Two clicks on one link
// must give two entries, in click order.
TEST(HelpWindow, LinksHandTheirAddressToTheDesktopEachClick) {
    Program program;
    windows::HelpWindow& help = program.owner.window<windows::HelpWindow>();
    help.present();
    click(onlineTermsLink(help));
    click(onlineTermsLink(help));
    click(updateLink(help));
    const std::string terms(layouts::kOnlineTermsAddress), update(layouts::kProductUpdateAddress);
    EXPECT_EQ(program.links.opened, (std::vector<std::string>{terms, terms, update}));
    // The busy state set during each open must be cleared again afterwards.
    EXPECT_FALSE(help.isBusy());
    EXPECT_TRUE(program.owner.ifOpen<windows::HelpWindow>());
}

TEST(HelpWindow, ThePointerIsBusyWhileTheDesktopOpensTheLink) {
    struct WatchingLinkOpener : platform::LinkOpener {
        bool busyDuringOpen = false;
        windows::HelpWindow* help = nullptr;
        void open(std::string_view) override { busyDuringOpen = help->isBusy(); }
    } links;
    // A bare `WindowOwner` with this opener and an empty lambda stands in for `Program`.
    // `links.help` is set before the click because `open()` dereferences it.
    windows::WindowOwner owner(links, [] {});
    links.help = &owner.window<windows::HelpWindow>();
    click(updateLink(owner.window<windows::HelpWindow>()));
    EXPECT_TRUE(links.busyDuringOpen);
    EXPECT_FALSE(owner.window<windows::HelpWindow>().isBusy());
}

TEST(HelpWindow, LinksLightUpAndResetToBlack) {
    Program program;
    windows::HelpWindow& help = program.owner.window<windows::HelpWindow>();
    platform::LabelButton& update = updateLink(help);
    platform::LabelButton& terms = onlineTermsLink(help);
    const QColor initial = update.textColour();
    EXPECT_TRUE(update.font().underline());

    MoveOver(update);
    EXPECT_EQ(update.textColour(), QColor(0x00, 0x40, 0x00));
    EXPECT_EQ(terms.textColour(), initial);  // the other link is not touched
    MoveOver(Control<platform::Label>(help, "Label11"));  // another label resets nothing
    EXPECT_EQ(update.textColour(), QColor(0x00, 0x40, 0x00));
    MoveOver(help, {20, 470});
    EXPECT_EQ(update.textColour(), QColor(Qt::black));
    EXPECT_EQ(terms.textColour(), QColor(Qt::black));

    click(closeButton(help));
    destroyUnloaded();
    EXPECT_EQ(updateLink(program.owner.window<windows::HelpWindow>()).textColour(), initial);
}

TEST(TermsWindow, DisclaimerIsReadOnlyAndCopiesWithItsLineBreaks) {
    Program program;
    windows::TermsWindow& terms = program.owner.window<windows::TermsWindow>();
    terms.present();
    platform::MultiLineTextBox& box = disclaimerBox(terms);
    // `text()` gives the disclaimer laid out with "\r\n" breaks, 1450 characters in all.
    const QString laidOut = box.text();
    EXPECT_TRUE(laidOut.startsWith("Disclaimer of Warranty.\r\n"));
    EXPECT_EQ(laidOut.size(), 1450);

    QPlainTextEdit& edit = *box.plainTextEdit();
    edit.setFocus();
    QTest::keyClicks(&edit, "typed");
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText("pasted");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), laidOut);

    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QString copied = QGuiApplication::clipboard()->text();
    // A copy from a plain-text edit can carry paragraph separators for its line breaks, so they
    // are turned into '\n' before counting.
    copied.replace(QChar::ParagraphSeparator, u'\n');
    // The expression comes to 37, one break for each of the disclaimer's lines.
    EXPECT_EQ(copied.count(u'\n'), 37 - 1 + 1 - 1 + 1);  // one break after each of the 37 lines
    // Turning each '\n' back into "\r\n" must rebuild the laid-out text exactly, so the copy keeps
    // every break and changes nothing else.
    EXPECT_EQ(QString(copied).replace(u'\n', QStringLiteral("\r\n")), laidOut);
}

TEST(TermsWindow, OpensScrolledToTheTopEveryTime) {
    Program program;
    windows::TermsWindow* terms = &program.owner.window<windows::TermsWindow>();
    terms->present();
    QScrollBar* bar = disclaimerBox(*terms).plainTextEdit()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);  // 37 lines need the scroll bar
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    disclaimerBox(*terms).plainTextEdit()->moveCursor(QTextCursor::End);
    click(closeButton(*terms));
    destroyUnloaded();
    terms = &program.owner.window<windows::TermsWindow>();
    terms->present();
    EXPECT_EQ(disclaimerBox(*terms).plainTextEdit()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(disclaimerBox(*terms).plainTextEdit()->textCursor().position(), 0);
}

TEST(WhoWeAreWindow, ClosingLeavesTheOtherWindowsAsTheyWere) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    main.present();
    Type(*searchBox(main).lineEdit(), "ci");
    program.owner.window<windows::HelpWindow>().present();
    program.owner.window<windows::WhoWeAreWindow>().present();
    // The label is clicked to show that a click on static text neither closes nor changes the
    // window.
    click(Control<platform::Label>(program.owner.window<windows::WhoWeAreWindow>(), "Label14"));  // static: does nothing
    EXPECT_TRUE(program.owner.ifOpen<windows::WhoWeAreWindow>());
    click(closeButton(program.owner.window<windows::WhoWeAreWindow>()));
    EXPECT_FALSE(program.owner.ifOpen<windows::WhoWeAreWindow>());
    EXPECT_TRUE(program.owner.window<windows::HelpWindow>().isVisible());
    EXPECT_EQ(searchBox(main).text(), "ci");
    EXPECT_EQ(wordList(main).currentRow(), 39);
}
