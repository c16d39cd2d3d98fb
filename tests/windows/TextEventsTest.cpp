// What assistive technology is told when a text changes: every edit of the
// search box, whatever glyph codes it typed or deleted, reaches a screen
// reader as the smallest removal and insertion of the Unicode text, with the
// caret where it really is. A recorder stands where the platform's bridge
// would, installed before the program's own event handling.
#include "ActiveMainWindow.h"
#include "WindowTestSupport.h"

#include "platform/GlyphClipboard.h"
#include "windows/MainWindow.h"
#include "windows/KeyboardWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

struct Recorder {
    bool on = false;
    std::vector<std::string> events;
    QObject* only = nullptr;  // the one object listened to, if set
};

Recorder& Recorded() {
    static Recorder recorder;
    return recorder;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

void Record(QAccessibleEvent* event) {
    Recorder& r = Recorded();
    if (!r.on || (r.only && event->object() != r.only)) return;
    switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
            r.events.push_back("insert " + std::to_string(e->changePosition()) + ' ' + Utf8(e->textInserted()));
            break;
        }
        case QAccessible::TextRemoved: {
            const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
            r.events.push_back("remove " + std::to_string(e->changePosition()) + ' ' + Utf8(e->textRemoved()));
            break;
        }
        case QAccessible::TextUpdated:
            r.events.push_back("update");
            break;
        case QAccessible::TextCaretMoved:
            r.events.push_back("caret " +
                               std::to_string(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()));
            break;
        case QAccessible::TextSelectionChanged: {
            const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
            r.events.push_back("select " + std::to_string(e->selectionStart()) + ' ' +
                               std::to_string(e->selectionEnd()));
            break;
        }
        case QAccessible::Focus: {
            const std::string name = event->object() ? event->object()->objectName().toStdString() : "?";
            r.events.push_back("focus " + name + (event->child() >= 0 ? ' ' + std::to_string(event->child()) : ""));
            break;
        }
        // What a reader hears about the control without moving to it: an
        // announcement, or before Qt 6.8 a new description.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement: {
            const auto* e = static_cast<QAccessibleAnnouncementEvent*>(event);
            r.events.push_back((e->politeness() == QAccessible::AnnouncementPoliteness::Polite ? "polite " : "rude ") +
                               Utf8(e->message()));
            break;
        }
#else
        case QAccessible::DescriptionChanged:
            r.events.push_back("polite " + Utf8(event->accessibleInterface()->text(QAccessible::Description)));
            break;
#endif
        default:
            break;
    }
}

// The recorder stands in the bridge's place: installed before any window,
// it receives what the program passes on.
class RecorderFirst : public testing::Environment {
public:
    void SetUp() override { QAccessible::installUpdateHandler(&Record); }
};
const testing::Environment* const kRecorder = testing::AddGlobalTestEnvironment(new RecorderFirst);

// Hands an event to the program's handling as Qt does under a screen
// reader (offscreen, Qt raises none: no reader is there).
void AsQtRaisesIt(QAccessibleEvent& event) {
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    installed(&event);
}

void StartRecording(QObject* only) {
    Recorded() = Recorder{true, {}, only};
}

std::vector<std::string> StopRecording() {
    Recorded().on = false;
    return Recorded().events;
}

void Key(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&target, key, modifiers);
}

struct EditCase {
    const char* edit;
    QString text;  // glyph codes before the edit
    int caret;     // -1: everything selected
    std::function<void(Program&, QLineEdit&)> act;
    std::vector<std::string> told;
};

// K = ক, j = ল, A = অ; w is the vowel sign ি, written before its letter in
// glyph codes and after it in Unicode.
TEST(TextEvents, EveryEditOfTheSearchBoxIsToldAsTheUnicodeCharactersItChanged) {
    const auto type = [](const char* text) {
        return [text](Program&, QLineEdit& box) { Type(box, QString::fromLatin1(text)); };
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](Program&, QLineEdit& box) { Key(box, k, m); };
    };
    const EditCase cases[] = {
        {"type at the end", "K", 1, type("j"), {"insert 1 ল", "caret 2"}},
        {"type in the middle", "Kj", 1, type("A"), {"insert 1 অ", "caret 2"}},
        {"type a letter after its vowel sign", "w", 1, type("K"), {"insert 0 ক", "caret 2"}},
        {"BackSpace at the end", "Kj", 2, key(Qt::Key_Backspace), {"remove 1 ল", "caret 1"}},
        {"BackSpace in the middle", "Kj", 1, key(Qt::Key_Backspace), {"remove 0 ক", "caret 0"}},
        {"BackSpace at the start", "Kj", 0, key(Qt::Key_Backspace), {}},
        {"BackSpace a letter after its vowel sign", "wK", 2, key(Qt::Key_Backspace), {"remove 0 ক", "caret 1"}},
        {"Delete at the start", "Kj", 0, key(Qt::Key_Delete), {"remove 0 ক"}},
        {"Delete in the middle", "Kj", 1, key(Qt::Key_Delete), {"remove 1 ল"}},
        {"Delete at the end", "Kj", 2, key(Qt::Key_Delete), {}},
        {"select all and delete", "Kj", -1, key(Qt::Key_Backspace), {"remove 0 কল", "caret 0", "select -1 -1"}},
        {"paste over a selection", "Kj", -1,
         [](Program&, QLineEdit& box) {
             platform::copyGlyphText(u"A", QClipboard::Clipboard);
             Key(box, Qt::Key_V, Qt::ControlModifier);
         },
         {"remove 0 কল", "insert 0 অ", "caret 1", "select -1 -1"}},
        {"a key of the keyboard window", "Kj", 1,
         [](Program& program, QLineEdit&) { click(LetterKey(program.owner.window<windows::KeyboardWindow>(), "A")); },
         {"insert 1 অ", "caret 2"}},
        {"the keyboard window's clear key", "Kj", 1,
         [](Program& program, QLineEdit&) { click(clearKey(program.owner.window<windows::KeyboardWindow>())); },
         {"remove 0 কল", "caret 0"}},
    };
    for (const EditCase& c : cases) {
        Program program;
        windows::MainWindow& main = OpenActiveMain(program);
        program.owner.window<windows::KeyboardWindow>().present();
        QLineEdit& box = *searchBox(main).lineEdit();
        searchBox(main).setText(c.text);
        if (c.caret < 0) box.selectAll(); else box.setCursorPosition(c.caret);
        StartRecording(&box);
        c.act(program, box);
        EXPECT_EQ(StopRecording(), c.told) << c.edit;
    }
}

// The program writes the meaning box on every selection: a reader hears
// the new meaning, not the old one again.
TEST(TextEvents, TheMeaningBoxTellsTheMeaningThatReplacedTheLastOne) {
    Program program;
    windows::MainWindow& main = OpenActiveMain(program);
    wordList(main).selectRow(0);  // অকিলেসেঁ: অক্লেশে: বিনা পরিশ্রমে
    StartRecording(meaningBox(main).editor());
    wordList(main).selectRow(1);
    const std::vector<std::string> told = StopRecording();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front().rfind("remove ", 0), 0u) << told.front();
    EXPECT_EQ(Utf8(QAccessible::queryAccessibleInterface(meaningBox(main).editor())->text(QAccessible::Value)),
              Utf8(QAccessible::queryAccessibleInterface(meaningBox(main).editor())->textInterface()->text(0, 1000)));
}

// Only the control with the keyboard focus reports focus: a search moves
// the list's selection while the search box keeps the focus; entering the
// list lands on its current row.
TEST(TextEvents, ASearchSelectsARowWithoutMovingTheFocus) {
    Program program;
    windows::MainWindow& main = OpenActiveMain(program);
    ASSERT_TRUE(searchBox(main).editor()->hasFocus());
    StartRecording(nullptr);
    Type(*searchBox(main).lineEdit(), QStringLiteral("Kj"));
    const std::vector<std::string> typing = StopRecording();
    for (const std::string& event : typing) EXPECT_NE(event.rfind("focus", 0), 0u) << event;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&wordList(main));
    const int row = wordList(main).currentRow();
    ASSERT_GE(row, 0);
    EXPECT_TRUE(list->child(row)->state().selected);
    EXPECT_FALSE(list->child(row)->state().focused);
    EXPECT_EQ(list->focusChild(), nullptr);

    // Under a screen reader Qt tells the list's current row as focused on
    // every change, and the list itself when it takes the focus: these
    // events, as Qt raises them, pass only where the keyboard focus is.
    const auto qtTellsFocus = [&main](int child) {
        QAccessibleEvent event(&wordList(main), QAccessible::Focus);
        event.setChild(child);
        AsQtRaisesIt(event);
    };
    StartRecording(&wordList(main));
    qtTellsFocus(row);
    EXPECT_EQ(StopRecording(), std::vector<std::string>{});

    Key(*searchBox(main).editor(), Qt::Key_Tab);
    ASSERT_TRUE(wordList(main).hasFocus());
    StartRecording(&wordList(main));
    qtTellsFocus(-1);
    EXPECT_EQ(StopRecording(), std::vector<std::string>{"focus List1 " + std::to_string(row)});
    EXPECT_TRUE(list->child(row)->state().focused);
    EXPECT_EQ(list->focusChild(), list->child(row));
}

// A box tells its caret and selection only while it has the focus, and not
// the selection it makes as the focus arrives: a reader told of the focus
// reads the box, selection included, and told of a caret or selection of a
// box first, takes that for the focus and skips the box's name.
TEST(TextEvents, OnlyTheFocusedBoxTellsItsCaretAndNotOnTheWayIn) {
    Program program;
    windows::MainWindow& main = OpenActiveMain(program);
    QWidget* meaning = meaningBox(main).editor();
    StartRecording(meaning);
    Type(*searchBox(main).lineEdit(), QStringLiteral("Kj"));
    for (const std::string& event : StopRecording())
        EXPECT_TRUE(event.rfind("insert", 0) == 0 || event.rfind("remove", 0) == 0) << event;
    Key(*searchBox(main).editor(), Qt::Key_Tab);  // the list
    StartRecording(meaning);
    Key(wordList(main), Qt::Key_Tab);  // the meaning box, which selects its text
    ASSERT_TRUE(meaning->hasFocus());
    ASSERT_TRUE(meaningBox(main).lineEdit()->hasSelectedText());
    // Qt 6.8 also tells the box's focus from the editor itself, which is
    // true; what must not come is a caret or a selection.
    for (const std::string& event : StopRecording())
        EXPECT_EQ(event.rfind("focus", 0), 0u) << event;
    StartRecording(meaning);
    Key(*meaning, Qt::Key_End);  // the caret stays at the end, the selection goes
    Key(*meaning, Qt::Key_Home);
    EXPECT_EQ(StopRecording(), (std::vector<std::string>{"select -1 -1", "caret 0"}));
}

// Typing in the search box tells a reader the headword the list moved to,
// or that no word matches, once for each change and after the edit itself;
// emptying the box tells nothing. x (the vowel sign ী) follows no headword's
// কল, and begins none.
TEST(TextEvents, ASearchTellsTheRowItFoundOnceForEachChange) {
    struct Step {
        const char* edit;
        std::function<void(QLineEdit&)> act;
        std::vector<std::string> told;
    };
    const auto type = [](const char* text) {
        return [text](QLineEdit& box) { Type(box, QString::fromLatin1(text)); };
    };
    const auto backSpace = [](QLineEdit& box) { Key(box, Qt::Key_Backspace); };
    const Step steps[] = {
        {"K", type("K"), {"insert 0 ক", "caret 1", "polite করুণা নাবী"}},
        {"Kj", type("j"), {"insert 1 ল", "caret 2", "polite কল-এল-সাদে"}},
        {"Kjx: no match", type("x"), {"insert 2 ী", "caret 3", "polite No word matches"}},
        {"Kjxx: still none, nothing new", type("x"), {"insert 3 ী", "caret 4"}},
        {"back to Kjx", backSpace, {"remove 3 ী", "caret 3"}},
        {"back to Kj", backSpace, {"remove 2 ী", "caret 2", "polite কল-এল-সাদে"}},
        {"emptied", [](QLineEdit& box) { box.selectAll(); Key(box, Qt::Key_Backspace); },
         {"select 0 2", "remove 0 কল", "caret 0", "select -1 -1"}},
        {"x on an empty box", type("x"), {"insert 0 ী", "caret 1", "polite No word matches"}},
    };
    Program program;
    windows::MainWindow& main = OpenActiveMain(program);
    QLineEdit& box = *searchBox(main).lineEdit();
    for (const Step& step : steps) {
        StartRecording(&box);
        step.act(box);
        QCoreApplication::processEvents();  // the match is told once the edit has been
        EXPECT_EQ(StopRecording(), step.told) << step.edit;
    }
    EXPECT_TRUE(box.hasFocus());
}

// Entering a list with no row selected lands on the list, which says so.
TEST(TextEvents, EnteringAListWithNoRowSaysNoWordIsSelected) {
    Program program;
    windows::MainWindow& main = OpenActiveMain(program);
    wordList(main).setFocus(Qt::TabFocusReason);
    ASSERT_EQ(wordList(main).currentRow(), -1);
    StartRecording(&wordList(main));
    QAccessibleEvent event(&wordList(main), QAccessible::Focus);
    AsQtRaisesIt(event);
    EXPECT_EQ(StopRecording(), std::vector<std::string>{"focus List1"});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&wordList(main))->text(QAccessible::Description),
              QStringLiteral("No word selected"));
}

}  // namespace
