// The keyboard, help, terms and who-we-are windows.
#include "WindowTestSupport.h"

#include "layouts/WebAddresses.h"
#include "platform/GlyphText.h"
#include "windows/MainWindow.h"
#include "windows/KeyboardWindow.h"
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
    KeyboardRun() : main(program.forms.mainWindow()), keyboard(program.forms.keyboardWindow()) {
        main.present();
        keyboard.present();
    }
    void press(const char* key) { click(keyboard.image(key)); }
};

}  // namespace

TEST(Keyboard, KeysBuildTheSearchTextAndSearchAfterEachKey) {
    KeyboardRun run;
    QSignalSpy searches(&run.main.searchBox, &platform::TextBox::changed);
    struct Step {
        const char* key;
        const char* text;
        int row;
    };
    for (const Step& step : {Step{"Image14", "K", 8}, Step{"Image2", "KAv", -1}, Step{"Image3", "KAvB", -1}}) {
        run.press(step.key);
        EXPECT_EQ(run.main.searchBox.text(), QString::fromLatin1(step.text)) << step.key;
        EXPECT_EQ(run.main.wordList.listIndex(), step.row) << step.key;
    }
    EXPECT_EQ(searches.count(), 3);
    EXPECT_EQ(run.main.searchBox.text().size(), 4);
}

struct InsertCase {
    const char* label;
    QString before;
    int selectionStart, selectionLength;  // a caret when the length is 0
    const char* key;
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
    run.press(GetParam().key);
    EXPECT_EQ(edit.text(), GetParam().after);
    EXPECT_EQ(edit.cursorPosition(), GetParam().caretAfter);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);  // the focus does not move
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyInsertion,
    testing::Values(InsertCase{"MidText", "Kj", 1, 0, "Image19", "Kbj", 2},
                    InsertCase{"WholeSelection", "Gwjqvm", 0, 6, "Image1", "A", 1},
                    InsertCase{"PartSelection", "ABCD", 1, 2, "Image2", "AAvD", 3},
                    InsertCase{"TwoCharacterKeyEndsInBlank", "Wvm", 3, 0, "Image37", "Wvm_ ", 5},
                    InsertCase{"GraveAccent", "", 0, 0, "Image18", "`", 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Keyboard, EveryLetterKeyTypesItsOwnCode) {
    KeyboardRun run;
    std::set<QString> codes;
    for (const auto& entry : run.keyboard.layout().controls) {
        if (entry.glyphCode.empty()) continue;
        run.main.searchBox.setText(QString());
        click(run.keyboard.image(entry.name));
        EXPECT_EQ(run.main.searchBox.text(), glyphText(entry.glyphCode)) << entry.name;
        codes.insert(run.main.searchBox.text());
    }
    EXPECT_EQ(codes.size(), 50u);
}

TEST(Keyboard, ClearEmptiesTheSearchAndTheDisplays) {
    KeyboardRun run;
    run.press("Image14");
    EXPECT_EQ(run.main.wordList.listIndex(), 8);
    run.press("Image51");
    EXPECT_TRUE(run.main.searchBox.text().isEmpty());
    EXPECT_EQ(run.main.wordList.listIndex(), -1);
    EXPECT_TRUE(run.main.meaningBox.text().isEmpty());
    EXPECT_TRUE(run.main.originLabel.caption().isEmpty());
    QSignalSpy searches(&run.main.searchBox, &platform::TextBox::changed);
    run.press("Image51");  // already empty: stays empty, nothing to search
    EXPECT_TRUE(run.main.searchBox.text().isEmpty());
    EXPECT_EQ(searches.count(), 0);
}

TEST(Keyboard, CloseKeyLeavesTheSearchAsItWas) {
    KeyboardRun run;
    run.press("Image41");
    run.press("Image26");
    const QString text = run.main.searchBox.text();
    const int row = run.main.wordList.listIndex();
    run.press("Image52");
    EXPECT_FALSE(run.program.forms.keyboardWindow.isLoaded());
    EXPECT_EQ(run.main.searchBox.text(), text);
    EXPECT_EQ(run.main.wordList.listIndex(), row);
}

TEST(Keyboard, AKeyLoadsTheMainWindowWithoutShowingIt) {
    Program program;
    windows::KeyboardWindow& keyboard = program.forms.keyboardWindow();
    keyboard.present();
    click(keyboard.image("Image1"));
    ASSERT_TRUE(program.forms.mainWindow.isLoaded());
    EXPECT_FALSE(program.forms.mainWindow().isVisible());
    EXPECT_EQ(program.forms.mainWindow().searchBox.text(), "A");
    EXPECT_EQ(program.forms.mainWindow().wordList.listIndex(), 0);
}

TEST(Keyboard, ToolTipsOnlyOnClearAndClose) {
    Program program;
    windows::KeyboardWindow& keyboard = program.forms.keyboardWindow();
    EXPECT_EQ(keyboard.image("Image51").toolTip(), "Delate ");
    EXPECT_EQ(keyboard.image("Image52").toolTip(), "Close");
    EXPECT_TRUE(keyboard.image("Image14").toolTip().isEmpty());
}

TEST(HelpWindow, LinksHandTheirAddressToTheDesktopEachClick) {
    Program program;
    windows::HelpWindow& help = program.forms.helpWindow();
    help.present();
    click(help.label("Label10"));
    click(help.label("Label10"));
    click(help.label("Label12"));
    const std::string terms(layouts::kOnlineTermsAddress), update(layouts::kProductUpdateAddress);
    EXPECT_EQ(program.shell.opened, (std::vector<std::string>{terms, terms, update}));
    EXPECT_FALSE(help.isBusy());
    EXPECT_TRUE(program.forms.helpWindow.isLoaded());
}

TEST(HelpWindow, ThePointerIsBusyWhileTheDesktopOpensTheLink) {
    struct WatchingShell : platform::Shell {
        bool busyDuringOpen = false;
        windows::HelpWindow* help = nullptr;
        void open(std::string_view) override { busyDuringOpen = help->isBusy(); }
    } shell;
    windows::Forms forms(shell, [] {});
    shell.help = &forms.helpWindow();
    click(forms.helpWindow().label("Label12"));
    EXPECT_TRUE(shell.busyDuringOpen);
    EXPECT_FALSE(forms.helpWindow().isBusy());
}

TEST(HelpWindow, LinksLightUpAndResetToBlack) {
    Program program;
    windows::HelpWindow& help = program.forms.helpWindow();
    platform::Label& update = help.label("Label12");
    platform::Label& terms = help.label("Label10");
    const std::uint32_t initial = update.foreColor();
    EXPECT_TRUE(update.font().underline());

    MoveOver(update);
    EXPECT_EQ(update.foreColor(), 0x004000u);
    EXPECT_EQ(terms.foreColor(), initial);  // the other link is not touched
    MoveOver(help.label("Label11"));  // another label resets nothing
    EXPECT_EQ(update.foreColor(), 0x004000u);
    MoveOver(help, {20, 470});
    EXPECT_EQ(update.foreColor(), 0x000000u);
    EXPECT_EQ(terms.foreColor(), 0x000000u);

    click(help.image("Image1"));
    destroyUnloaded();
    EXPECT_EQ(program.forms.helpWindow().label("Label12").foreColor(), initial);
}

TEST(TermsWindow, DisclaimerIsReadOnlyAndCopiesWithItsLineBreaks) {
    Program program;
    windows::TermsWindow& terms = program.forms.termsWindow();
    terms.present();
    platform::MultiLineTextBox& box = terms.multiLineTextBox("Text1");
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
    windows::TermsWindow* terms = &program.forms.termsWindow();
    terms->present();
    QScrollBar* bar = terms->multiLineTextBox("Text1").plainTextEdit()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);  // 37 lines need the scroll bar
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    click(terms->image("Image3"));
    destroyUnloaded();
    terms = &program.forms.termsWindow();
    terms->present();
    EXPECT_EQ(terms->multiLineTextBox("Text1").plainTextEdit()->verticalScrollBar()->value(), 0);
}

// Whatever the box's state before the load, the load brings its view and its
// caret back to the first line.
TEST(TermsWindow, LoadPutsTheDisclaimerBoxAtItsFirstLine) {
    const std::pair<const char*, std::function<void(QPlainTextEdit&)>> before[] = {
        {"caret at the end", [](QPlainTextEdit& box) { box.moveCursor(QTextCursor::End); }},
        {"scrolled by the bar", [](QPlainTextEdit& box) {
             box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
         }},
    };
    for (const auto& [name, move] : before) {
        SCOPED_TRACE(name);
        Program program;
        windows::TermsWindow terms(program.forms);
        QPlainTextEdit& box = *terms.multiLineTextBox("Text1").plainTextEdit();
        terms.show();
        move(box);
        ASSERT_GT(box.verticalScrollBar()->value(), 0);
        terms.load();
        EXPECT_EQ(box.verticalScrollBar()->value(), 0);
        EXPECT_EQ(box.textCursor().position(), 0);
    }
}

TEST(WhoWeAreWindow, ClosingLeavesTheOtherWindowsAsTheyWere) {
    Program program;
    windows::MainWindow& main = program.forms.mainWindow();
    main.present();
    Type(*main.searchBox.lineEdit(), "ci");
    program.forms.helpWindow().present();
    program.forms.whoWeAreWindow().present();
    click(program.forms.whoWeAreWindow().label("Label14"));  // static: does nothing
    EXPECT_TRUE(program.forms.whoWeAreWindow.isLoaded());
    click(program.forms.whoWeAreWindow().image("Image1"));
    EXPECT_FALSE(program.forms.whoWeAreWindow.isLoaded());
    EXPECT_TRUE(program.forms.helpWindow().isVisible());
    EXPECT_EQ(main.searchBox.text(), "ci");
    EXPECT_EQ(main.wordList.listIndex(), 39);
}
