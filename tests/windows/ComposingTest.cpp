// An input method composing in the search box: the list follows the text as
// it would stand if the composition were committed now, committing changes
// nothing further, cancelling returns to the committed text, and the
// on-screen keyboard commits a composition before its own letter.
#include "ActiveMainWindow.h"
#include "WindowTestSupport.h"

#include "windows/MainWindow.h"
#include "windows/KeyboardWindow.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

// What an input method sends: a composition shown, or text committed.
void Compose(windows::MainWindow& main, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(searchBox(main).editor(), &event);
}

void Commit(windows::MainWindow& main, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(searchBox(main).editor(), &event);
}

// The row the list shows once `text` is typed into an empty box.
int RowFor(const QString& text) {
    Program program;
    windows::MainWindow& main = OpenActiveMain(program);
    Commit(main, text);
    return wordList(main).currentRow();
}

struct ComposeCase {
    const char* what;
    QString committed;  // already in the box
    std::vector<QString> steps;  // compositions shown, one after another
};

TEST(Composing, TheListFollowsTheCompositionAsIfItWereCommitted) {
    const ComposeCase cases[] = {
        {"glyph codes", QString(), {QStringLiteral("K"), QStringLiteral("Ki")}},
        {"Unicode, with a sign that joins the next letter", QString(),
         {QStringLiteral("ক"), QStringLiteral("কল"), QStringLiteral("কল্")}},
        {"after committed text", QStringLiteral("K"), {QStringLiteral("j"), QStringLiteral("j-")}},
    };
    for (const ComposeCase& c : cases) {
        Program program;
        windows::MainWindow& main = OpenActiveMain(program);
        Commit(main, c.committed);
        const int before = wordList(main).currentRow();
        bool moved = false;
        for (const QString& step : c.steps) {
            Compose(main, step);
            EXPECT_EQ(wordList(main).currentRow(), RowFor(c.committed + step)) << c.what << ": " << step.toStdString();
            EXPECT_EQ(searchBox(main).text(), c.committed) << c.what;
            moved = moved || wordList(main).currentRow() != before;
        }
        EXPECT_TRUE(moved) << c.what;
        const int composed = wordList(main).currentRow();

        Program cancelled;  // the same composition, then given up
        windows::MainWindow& other = OpenActiveMain(cancelled);
        Commit(other, c.committed);
        for (const QString& step : c.steps) Compose(other, step);
        Compose(other, QString());
        EXPECT_EQ(wordList(other).currentRow(), before) << c.what << ": cancelled";

        Commit(main, c.steps.back());
        EXPECT_EQ(searchBox(main).text(), c.committed + c.steps.back()) << c.what;
        EXPECT_EQ(wordList(main).currentRow(), composed) << c.what << ": committed";
    }
}

TEST(Composing, TheKeyboardWindowCommitsTheCompositionBeforeItsLetterAndNeverTakesTheFocus) {
    const int expected = RowFor(QStringLiteral("Ki"));
    Program program;
    windows::MainWindow& main = OpenActiveMain(program);
    windows::KeyboardWindow& keys = program.owner.window<windows::KeyboardWindow>();
    keys.present();
    EXPECT_EQ(QApplication::activeWindow(), &main);
    Compose(main, QStringLiteral("K"));
    click(LetterKey(keys, "i"));
    EXPECT_EQ(searchBox(main).text(), QStringLiteral("Ki"));
    EXPECT_EQ(searchBox(main).composedText(), QStringLiteral("Ki"));
    EXPECT_EQ(wordList(main).currentRow(), expected);
    // IBus commits a composition again when the box resets it: once is kept.
    Commit(main, QStringLiteral("K"));
    EXPECT_EQ(searchBox(main).text(), QStringLiteral("Ki"));
    Commit(main, QStringLiteral("K"));  // typed: a commit like any other
    EXPECT_EQ(searchBox(main).text(), QStringLiteral("KiK"));
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_TRUE(searchBox(main).editor()->hasFocus());
    EXPECT_TRUE(keys.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

    Compose(main, QStringLiteral("j"));
    click(clearKey(keys));  // clear: the composition goes with the rest
    EXPECT_EQ(searchBox(main).composedText(), QString());
    EXPECT_EQ(wordList(main).currentRow(), -1);
}

}  // namespace
