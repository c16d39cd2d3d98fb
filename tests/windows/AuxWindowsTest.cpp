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

struct KeyboardRun {
    Program program;
    windows::MainWindow& main;
    windows::KeyboardWindow& keyboard;
    KeyboardRun() : main(program.owner.window<windows::MainWindow>()), keyboard(program.owner.window<windows::KeyboardWindow>()) {
        main.present();
        keyboard.present();
    }
    void type(const char* glyphCode) { click(LetterKey(keyboard, glyphCode)); }
};

}  // namespace

TEST(Keyboard, KeysBuildTheSearchTextAndSearchAfterEachKey) {
    KeyboardRun run;
    QSignalSpy searches(&run.main.searchBox, &platform::TextBox::changed);
    struct Step {
        const char* key;  // the glyph code the key types
        const char* text;
        int row;
    };
    for (const Step& step : {Step{"K", "K", 8}, Step{"Av", "KAv", -1}, Step{"B", "KAvB", -1}}) {
        run.type(step.key);
        EXPECT_EQ(run.main.searchBox.text(), QString::fromLatin1(step.text)) << step.key;
        EXPECT_EQ(run.main.wordList.currentRow(), step.row) << step.key;
    }
    EXPECT_EQ(searches.count(), 3);
    EXPECT_EQ(run.main.searchBox.text().size(), 4);
}

struct InsertCase {
    const char* label;
    QString before;
    int selectionStart, selectionLength;  // a caret when the length is 0
    const char* key;  // the glyph code the key types
    QString after;
    int caretAfter;
};
inline void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.label; }

class KeyInsertion : public testing::TestWithParam<InsertCase> {};

TEST_P(KeyInsertion, ReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    KeyboardRun run;
    QLineEdit& edit = *run.main.searchBox.lineEdit();
    edit.setText(GetParam().before);
    if (GetParam().selectionLength > 0) edit.setSelection(GetParam().selectionStart, GetParam().selectionLength);
    else edit.setCursorPosition(GetParam().selectionStart);
    QWidget* focusBefore = QApplication::focusWidget();
    run.type(GetParam().key);
    EXPECT_EQ(edit.text(), GetParam().after);
    EXPECT_EQ(edit.cursorPosition(), GetParam().caretAfter);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);  // the focus does not move
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyInsertion,
    testing::Values(InsertCase{"MidText", "Kj", 1, 0, "b", "Kbj", 2},
                    InsertCase{"WholeSelection", "Gwjqvm", 0, 6, "A", "A", 1},
                    InsertCase{"PartSelection", "ABCD", 1, 2, "Av", "AAvD", 3},
                    InsertCase{"TwoCharacterKeyEndsInBlank", "Wvm", 3, 0, "_ ", "Wvm_ ", 5},
                    InsertCase{"GraveAccent", "", 0, 0, "`", "`", 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Keyboard, EveryLetterKeyTypesItsOwnCode) {
    KeyboardRun run;
    std::set<QString> codes;
    for (platform::PictureButton* key : run.keyboard.letterKeys) {
        run.main.searchBox.setText(QString());
        click(*key);
        EXPECT_EQ(run.main.searchBox.text(), glyphText(key->glyphCode())) << key->objectName().toStdString();
        codes.insert(run.main.searchBox.text());
    }
    EXPECT_EQ(codes.size(), 50u);
}

TEST(Keyboard, ClearEmptiesTheSearchAndTheDisplays) {
    KeyboardRun run;
    run.type("K");
    EXPECT_EQ(run.main.wordList.currentRow(), 8);
    click(run.keyboard.clearKey);
    EXPECT_TRUE(run.main.searchBox.text().isEmpty());
    EXPECT_EQ(run.main.wordList.currentRow(), -1);
    EXPECT_TRUE(run.main.meaningBox.text().isEmpty());
    EXPECT_TRUE(run.main.originLabel.text().isEmpty());
    QSignalSpy searches(&run.main.searchBox, &platform::TextBox::changed);
    click(run.keyboard.clearKey);  // already empty: stays empty, nothing to search
    EXPECT_TRUE(run.main.searchBox.text().isEmpty());
    EXPECT_EQ(searches.count(), 0);
}

TEST(Keyboard, CloseKeyLeavesTheSearchAsItWas) {
    KeyboardRun run;
    run.type("G");
    run.type("j");
    const QString text = run.main.searchBox.text();
    const int row = run.main.wordList.currentRow();
    click(run.keyboard.closeButton);
    EXPECT_FALSE(run.program.owner.ifOpen<windows::KeyboardWindow>());
    EXPECT_EQ(run.main.searchBox.text(), text);
    EXPECT_EQ(run.main.wordList.currentRow(), row);
}

TEST(Keyboard, AKeyLoadsTheMainWindowWithoutShowingIt) {
    Program program;
    windows::KeyboardWindow& keyboard = program.owner.window<windows::KeyboardWindow>();
    keyboard.present();
    click(LetterKey(keyboard, "A"));
    ASSERT_TRUE(program.owner.ifOpen<windows::MainWindow>());
    EXPECT_FALSE(program.owner.window<windows::MainWindow>().isVisible());
    EXPECT_EQ(program.owner.window<windows::MainWindow>().searchBox.text(), "A");
    EXPECT_EQ(program.owner.window<windows::MainWindow>().wordList.currentRow(), 0);
}

// Every keyboard the program creates is connected to the search box: one
// opened again after a close types there too, and once.
TEST(Keyboard, AReopenedKeyboardTypesIntoTheSearchBoxOnce) {
    KeyboardRun run;
    run.type("K");
    click(run.keyboard.closeButton);
    destroyUnloaded();
    windows::KeyboardWindow& again = run.program.owner.window<windows::KeyboardWindow>();
    again.present();
    click(LetterKey(again, "j"));
    click(LetterKey(again, "j"));
    EXPECT_EQ(run.main.searchBox.text(), QStringLiteral("Kjj"));
    click(again.clearKey);
    EXPECT_TRUE(run.main.searchBox.text().isEmpty());
}

// A magnifier opened other than by the main window's picture starts with
// the main window's meaning.
TEST(Magnifier, OpenedAloneStartsWithTheMainWindowsMeaning) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    main.wordList.selectRow(4);
    EXPECT_EQ(program.owner.window<windows::MagnifierWindow>().meaningBox.text(), main.meaningBox.text());
    EXPECT_FALSE(main.meaningBox.text().isEmpty());
}

TEST(Keyboard, ToolTipsOnlyOnClearAndClose) {
    Program program;
    windows::KeyboardWindow& keyboard = program.owner.window<windows::KeyboardWindow>();
    EXPECT_EQ(keyboard.clearKey.toolTip(), "Delate ");
    EXPECT_EQ(keyboard.closeButton.toolTip(), "Close");
    EXPECT_TRUE(LetterKey(keyboard, "K").toolTip().isEmpty());
}

TEST(HelpWindow, LinksHandTheirAddressToTheDesktopEachClick) {
    Program program;
    windows::HelpWindow& help = program.owner.window<windows::HelpWindow>();
    help.present();
    click(help.onlineTermsLink);
    click(help.onlineTermsLink);
    click(help.updateLink);
    const std::string terms(layouts::kOnlineTermsAddress), update(layouts::kProductUpdateAddress);
    EXPECT_EQ(program.links.opened, (std::vector<std::string>{terms, terms, update}));
    EXPECT_FALSE(help.isBusy());
    EXPECT_TRUE(program.owner.ifOpen<windows::HelpWindow>());
}

TEST(HelpWindow, ThePointerIsBusyWhileTheDesktopOpensTheLink) {
    struct WatchingLinkOpener : platform::LinkOpener {
        bool busyDuringOpen = false;
        windows::HelpWindow* help = nullptr;
        void open(std::string_view) override { busyDuringOpen = help->isBusy(); }
    } links;
    windows::WindowOwner owner(links, [] {});
    links.help = &owner.window<windows::HelpWindow>();
    click(owner.window<windows::HelpWindow>().updateLink);
    EXPECT_TRUE(links.busyDuringOpen);
    EXPECT_FALSE(owner.window<windows::HelpWindow>().isBusy());
}

TEST(HelpWindow, LinksLightUpAndResetToBlack) {
    Program program;
    windows::HelpWindow& help = program.owner.window<windows::HelpWindow>();
    platform::LabelButton& update = help.updateLink;
    platform::LabelButton& terms = help.onlineTermsLink;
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

    click(help.closeButton);
    destroyUnloaded();
    EXPECT_EQ(program.owner.window<windows::HelpWindow>().updateLink.textColour(), initial);
}

TEST(TermsWindow, DisclaimerIsReadOnlyAndCopiesWithItsLineBreaks) {
    Program program;
    windows::TermsWindow& terms = program.owner.window<windows::TermsWindow>();
    terms.present();
    platform::MultiLineTextBox& box = terms.disclaimerBox;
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
    copied.replace(QChar::ParagraphSeparator, u'\n');
    EXPECT_EQ(copied.count(u'\n'), 37 - 1 + 1 - 1 + 1);  // one break after each of the 37 lines
    EXPECT_EQ(QString(copied).replace(u'\n', QStringLiteral("\r\n")), laidOut);
}

TEST(TermsWindow, OpensScrolledToTheTopEveryTime) {
    Program program;
    windows::TermsWindow* terms = &program.owner.window<windows::TermsWindow>();
    terms->present();
    QScrollBar* bar = terms->disclaimerBox.plainTextEdit()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);  // 37 lines need the scroll bar
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    terms->disclaimerBox.plainTextEdit()->moveCursor(QTextCursor::End);
    click(terms->closeButton);
    destroyUnloaded();
    terms = &program.owner.window<windows::TermsWindow>();
    terms->present();
    EXPECT_EQ(terms->disclaimerBox.plainTextEdit()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(terms->disclaimerBox.plainTextEdit()->textCursor().position(), 0);
}

TEST(WhoWeAreWindow, ClosingLeavesTheOtherWindowsAsTheyWere) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    main.present();
    Type(*main.searchBox.lineEdit(), "ci");
    program.owner.window<windows::HelpWindow>().present();
    program.owner.window<windows::WhoWeAreWindow>().present();
    click(Control<platform::Label>(program.owner.window<windows::WhoWeAreWindow>(), "Label14"));  // static: does nothing
    EXPECT_TRUE(program.owner.ifOpen<windows::WhoWeAreWindow>());
    click(program.owner.window<windows::WhoWeAreWindow>().closeButton);
    EXPECT_FALSE(program.owner.ifOpen<windows::WhoWeAreWindow>());
    EXPECT_TRUE(program.owner.window<windows::HelpWindow>().isVisible());
    EXPECT_EQ(main.searchBox.text(), "ci");
    EXPECT_EQ(main.wordList.currentRow(), 39);
}
