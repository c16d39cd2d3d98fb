// The windows as assistive technology and the keyboard meet them: roles,
// names and press actions through QAccessible, the Tab order, and the keys
// that press, close and answer.
#include "WindowTestSupport.h"

#include "layouts/WindowLayouts.h"
#include "platform/TextBox.h"
#include "frame/BorderlessWindow.h"
#include "windows/WindowOwner.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace testing_support;

namespace {

// Shows a window as the program would have it: the main window with a
// search typed, then the window asked for on top of it (the splash alone).
platform::LayoutWindow& open(Program& program, std::string_view window) {
    auto& owner = program.owner;
    const layouts::WindowRow* row = layouts::findWindowRow(window);
    if (!row) throw std::invalid_argument("no window " + std::string(window));
    // Every window but the splash opens over a shown main window with "Ki" in its search box.
    // Texts the tests expect, such as "KiAA" or "KibA", start from these two letters, and the
    // snapshots start with the main window shown.
    if (row->shortName != "splash") {
        owner.window<windows::MainWindow>().present();
        searchBox(owner.window<windows::MainWindow>()).setText(QStringLiteral("Ki"));
    }
    // For "Form1" this returns the main window already shown above, and presenting it a second
    // time leaves it as it is.
    platform::LayoutWindow& form = owner.window(*row);
    form.present();
    return form;
}

// Makes the window the active one, as the desktop does when it opens; it
// then focuses its first control.
void Activate(platform::LayoutWindow& form) {
    // Pending events are delivered once before, so the show has settled, and once after, so the
    // activation and the first control's focus have arrived before a caller reads focusWidget.
    QCoreApplication::processEvents();
    // Deprecated in Qt 6.8, but synchronous on every version, as the test needs.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&form);
    QT_WARNING_POP
    QCoreApplication::processEvents();
}

// Everything a click can change, as one comparable line.
std::string Snapshot(Program& program) {
    // The line lists each window row in kWindowRows order as name plus a state, then the main
    // window's search and row, the magnifier's font size, the quit count and the number of opened
    // links. After Escape on the keyboard window, for example, it holds "keyboard-none".
    std::ostringstream out;
    auto window = [&out](std::string_view name, platform::LayoutWindow* form) {
        // The checks run in order, so a window both hidden and minimised reads "-hidden". A window
        // owned but never shown also reads "-hidden", and only one the owner no longer holds reads
        // "-none".
        out << name << (!form ? "-none " : !form->isVisible() ? "-hidden " : form->isMinimized() ? "-min " : "-shown ");
    };
    auto& owner = program.owner;
    for (const layouts::WindowRow& row : layouts::kWindowRows) window(row.shortName, owner.ifOpen(row));
    // Search text and row appear only while the main window is open, so a press that loads it
    // shows up in the line.
    if (auto* main = owner.ifOpen<windows::MainWindow>())
        out << "search=" << searchBox(*main).text().toStdString() << " row=" << wordList(*main).currentRow() << ' ';
    // The font size lets a zoom press in the magnifier change the line.
    if (auto* magnifier = owner.ifOpen<windows::MagnifierWindow>()) out << "size=" << meaningBox(*magnifier).fontSize() << ' ';
    // Presses that end the program or open a link leave no window change, so they are counted
    // here.
    out << "quits=" << program.quits << " opened=" << program.links.opened.size();
    return out.str();
}

// Buttons at any depth below the window, in findChildren's order. The press tests index into this
// list in separate fresh Programs, so that order must come out the same for each Program.
std::vector<QAbstractButton*> Buttons(platform::LayoutWindow& form) {
    const QList<QAbstractButton*> found = form.findChildren<QAbstractButton*>();
    return {found.begin(), found.end()};
}

// This throws rather than returning null so callers can hold a reference. Inside a test, the
// exception fails that test.
QAccessibleInterface& Accessible(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    if (!iface) throw std::logic_error("no accessible interface");
    return *iface;
}

// The press action clicks in an event of its own, as a mouse click does (a
// button of Qt's after showing itself down for a moment): this waits for
// the click, however long the moment.
void PressByAction(QAbstractButton& button) {
    // ASSERT_NE returns only from this helper, so the caller goes on after a failed check here.
    QAccessibleActionInterface* actions = Accessible(button).actionInterface();
    ASSERT_NE(actions, nullptr);
    // The spy is attached before the action because the click arrives later, from an event.
    // Attaching it afterwards could miss the signal.
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // wait runs the event loop until the click arrives or the spy's default timeout passes.
    EXPECT_TRUE(clicked.wait()) << button.objectName().toStdString() << ": no click";
}

// The name of the control that has the focus (a text box, not its editor).
std::string FocusName(platform::LayoutWindow& form) {
    QWidget* focus = form.focusWidget();
    if (!focus) return "(none)";
    // Only one level is climbed. A focused editor reports its text box, but a widget deeper than
    // that would report its own parent instead.
    if (focus->parentWidget() != &form) focus = focus->parentWidget();
    return focus->objectName().toStdString();
}

void Key(platform::LayoutWindow& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key goes where a real key would: to the focused control, or to the window itself when
    // nothing in it has the focus.
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, key, modifiers);
}

// ---- roles and names ----------------------------------------------------

// The splash and the exit confirmation are dialogs; every other window a frame.
TEST(Accessibility, WindowsAreFramesOrDialogsNamedByTheirCaption) {
    // Each row gets a fresh Program, so no window left open by an earlier row changes the role or
    // name read.
    for (const layouts::WindowRow& row : layouts::kWindowRows) {
        const bool dialog = row.shortName == "splash" || row.shortName == "exit";
        Program program;
        QAccessibleInterface& window = Accessible(open(program, row.className));
        EXPECT_EQ(window.role(), dialog ? QAccessible::Dialog : QAccessible::Window) << row.className;
        // The window's accessible name must equal the caption its row gives.
        EXPECT_EQ(window.text(QAccessible::Name).toStdString(), row.title()) << row.className;
    }
}

struct ControlCase {
    const char* window;
    const char* control;
    QAccessible::Role role;
    QString name;
};

TEST(Accessibility, ControlsHaveTheirRoleAndName) {
    const ControlCase cases[] = {
        {"Form1", "Label2", QAccessible::PushButton, QStringLiteral("Exit")},
        {"Form1", "Label3", QAccessible::PushButton, QStringLiteral("Minimise")},
        {"Form1", "Label6", QAccessible::PushButton, QStringLiteral("Pebble's On Screen Keyboard")},
        {"Form1", "Label7", QAccessible::PushButton, QStringLiteral("Who We Are")},
        {"Form1", "Label8", QAccessible::PushButton, QStringLiteral("Help")},
        {"Form1", "Label9", QAccessible::PushButton, QStringLiteral("Terms")},
        {"Form1", "Image2", QAccessible::PushButton, QStringLiteral("Quillmoor Magnifier Tool")},
        {"Form1", "Label11", QAccessible::StaticText, QStringLiteral("Origin")},
        {"Form1", "Label4", QAccessible::StaticText, QStringLiteral("Historical Morphology")},
        {"Form2", "Image51", QAccessible::PushButton, QStringLiteral("Delate")},
        {"Form2", "Image52", QAccessible::PushButton, QStringLiteral("Close")},
        {"Form3", "Label2", QAccessible::StaticText, QStringLiteral("Credits")},
        {"Form3", "Label5", QAccessible::StaticText, QStringLiteral("Contributor")},
        {"Form3", "Image1", QAccessible::PushButton, QStringLiteral("Close")},
        {"Form4", "Label10", QAccessible::Link,
         QStringLiteral("Quillmoor Software Online Terms (*Internet Connection Required)")},
        {"Form4", "Label12", QAccessible::Link,
         QStringLiteral("Click to Check Update (*Internet Connection Required)")},
        {"Form4", "Label1", QAccessible::StaticText, QStringLiteral("0 Communication:")},
        {"Form4", "Image1", QAccessible::PushButton, QStringLiteral("Close")},
        {"Form5", "Image3", QAccessible::PushButton, QStringLiteral("Close")},
        {"Form9", "Image1", QAccessible::PushButton, QStringLiteral("Yes")},
        {"Form9", "Image2", QAccessible::PushButton, QStringLiteral("No")},
        {"Form10", "Image1", QAccessible::PushButton, QStringLiteral("Close")},
    };
    // A fresh Program per case keeps the controls of one case from affecting the next.
    for (const auto& c : cases) {
        Program program;
        platform::LayoutWindow& form = open(program, c.window);
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << c.window << ' ' << c.control;
        QAccessibleInterface& iface = Accessible(*control);
        EXPECT_EQ(iface.role(), c.role) << c.window << ' ' << c.control;
        EXPECT_EQ(iface.text(QAccessible::Name), c.name) << c.window << ' ' << c.control;
        // The control's accessible parent is the window itself, so no container sits between them
        // in the tree a reader walks.
        EXPECT_EQ(iface.parent(), &Accessible(form)) << c.window << ' ' << c.control;
    }
}

TEST(Accessibility, LetterKeysAreNamedByTheirBengaliLetterEachOnce) {
    Program program;
    // open returns the base type. Form2's row makes it a KeyboardWindow, which LetterKey needs.
    auto& keys = static_cast<windows::KeyboardWindow&>(open(program, "Form2"));
    EXPECT_EQ(Accessible(LetterKey(keys, "A")).text(QAccessible::Name), QStringLiteral("অ"));
    EXPECT_EQ(Accessible(LetterKey(keys, "b")).text(QAccessible::Name), QStringLiteral("ন"));
    std::vector<QString> names;
    // Every button of the keyboard is named, sorted, and checked below: unique returning end means
    // no two keys share a name.
    for (auto* key : Buttons(keys)) names.push_back(Accessible(*key).text(QAccessible::Name));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

// The widgets keep their glyph codes; what assistive technology reads of the
// list rows, the boxes and the origin is Unicode Bengali.
TEST(Accessibility, RowsBoxesAndOriginReadInUnicodeAfterASearch) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    open(program, "Form1");
    // The "Ki" that open typed is cleared first, so only the three typed units search.
    searchBox(main).setText(QString());
    // Type sends "AwK" to the editor unit by unit, as keys would arrive, rather than setting the
    // text at once.
    Type(*searchBox(main).lineEdit(), QStringLiteral("AwK"));
    ASSERT_EQ(wordList(main).currentRow(), 0);
    // The widget still holds the glyph-code text. Only what is read out below is converted.
    EXPECT_EQ(meaningBox(main).text(), QStringLiteral("A‡K¬‡k: webv cwikÖ‡g"));

    // The list's interface is reached through the main window's children, so the test checks the
    // child that readers actually get from the tree.
    QAccessibleInterface* list = Accessible(main).child(Accessible(main).indexOfChild(&Accessible(wordList(main))));
    ASSERT_NE(list, nullptr);
    // Row 0 is read out in Unicode Bengali, and it is also the selected row.
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("অকিলেসেঁ"));
    EXPECT_TRUE(list->child(0)->state().selected);

    struct Box {
        QWidget* editor;
        QString spoken;
    };
    // Both editors are checked the same way: the Value and the full range of their text interface
    // must give the spoken Unicode text.
    for (const Box& box : {Box{searchBox(main).editor(), QStringLiteral("অকি")},
                           Box{meaningBox(main).editor(), QStringLiteral("অক্লেশে: বিনা পরিশ্রমে")}}) {
        QAccessibleInterface& iface = Accessible(*box.editor);
        EXPECT_EQ(iface.role(), QAccessible::EditableText);
        EXPECT_EQ(iface.parent(), &Accessible(main));  // the box's frame is not in the way
        EXPECT_EQ(iface.text(QAccessible::Value), box.spoken);
        ASSERT_NE(iface.textInterface(), nullptr);
        // The text interface is read from 0 to its own character count, so both its length and its
        // content must match the spoken text.
        EXPECT_EQ(iface.textInterface()->text(0, iface.textInterface()->characterCount()), box.spoken);
    }
    EXPECT_EQ(Accessible(*searchBox(main).editor()).text(QAccessible::Name), QStringLiteral("Pebble's Search Engine"));
    // The cursor stands after the three typed units, and the spoken search text is three units
    // long as well.
    EXPECT_EQ(Accessible(*searchBox(main).editor()).textInterface()->cursorPosition(), 3);
    EXPECT_EQ(Accessible(originLabel(main)).text(QAccessible::Name), QStringLiteral("চর্যাপদ এর ব্যাকরণ"));
    // The origin is never focused; the meaning box carries it as its description.
    EXPECT_EQ(Accessible(*meaningBox(main).editor()).text(QAccessible::Description),
              QStringLiteral("Origin: চর্যাপদ এর ব্যাকরণ"));

    // The press goes through the accessible action, so the magnifier opens as a reader would open
    // it, and it carries the current meaning and origin.
    PressByAction(magnifierButton(main));  // the magnifier, with the meaning and origin
    windows::MagnifierWindow& boxes = program.owner.window<windows::MagnifierWindow>();
    EXPECT_EQ(Accessible(*meaningBox(boxes).editor()).text(QAccessible::Value), QStringLiteral("অক্লেশে: বিনা পরিশ্রমে"));
    EXPECT_EQ(Accessible(*originBox(boxes).editor()).text(QAccessible::Value), QStringLiteral("চর্যাপদ এর ব্যাকরণ"));
}

struct CaptionCase {
    const char* window;
    const char* control;
    const char* caption;  // the label over it
    QString name;
};

// The headings on the window name the controls under them, as a reader
// finds a caption: the control is labelled by it, and it labels the control.
TEST(Accessibility, HeadingsNameTheControlsUnderThem) {
    const CaptionCase cases[] = {
        {"Form1", "List1", "Label1", QStringLiteral("Brain Word")},
        {"Form1", "Text2", "Label4", QStringLiteral("Historical Morphology")},
        {"Form1", "Label10", "Label11", QStringLiteral("Origin")},
        {"Form10", "Text1", "Label1", QStringLiteral("Historical Morphology")},
        {"Form10", "Text2", "Label2", QStringLiteral("Origin")},
    };
    for (const auto& c : cases) {
        Program program;
        platform::LayoutWindow& form = open(program, c.window);
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        // For a text box, the editor inside is the control a reader meets and the one the relation
        // is set on.
        if (auto* box = qobject_cast<platform::TextBox*>(control)) control = box->editor();
        QAccessibleInterface& controlIface = Accessible(*control);
        QAccessibleInterface& captionIface = Accessible(Control<platform::Label>(form, c.caption));
        // The relation must hold both ways: the control is labelled by exactly one caption, and
        // that caption labels exactly that control.
        const auto labels = controlIface.relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << c.window << ' ' << c.control;
        EXPECT_EQ(labels.front().first, &captionIface) << c.window << ' ' << c.control;
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), c.name) << c.window << ' ' << c.control;
        const auto labelled = captionIface.relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1) << c.window << ' ' << c.caption;
        EXPECT_EQ(labelled.front().first, &controlIface) << c.window << ' ' << c.caption;
    }
}

TEST(Accessibility, TheExitQuestionIsTheDialogsDescription) {
    Program program;
    EXPECT_EQ(Accessible(open(program, "Form9")).text(QAccessible::Description),
              QStringLiteral("Are you sure you want to Exit?"));
}

// Over every window: every control with a click handler is a named button
// or link with a press action, nothing else has one, and the shapes, which
// are decoration, are not there at all.
TEST(Accessibility, EveryClickableControlIsANamedButtonWithAPressAction) {
    // Each window opens in its own Program and every accessible child of it is checked.
    for (const layouts::WindowRow& row : layouts::kWindowRows) {
        const std::string name(row.className);
        Program program;
        platform::LayoutWindow& form = open(program, name);
        QAccessibleInterface& window = Accessible(form);
        int buttons = 0;
        for (int i = 0; i < window.childCount(); ++i) {
            QAccessibleInterface* child = window.child(i);
            ASSERT_NE(child, nullptr);
            // Index and child must map back to each other, or a reader walking by index would lose
            // its place.
            EXPECT_EQ(window.indexOfChild(child), i);
            // A plain QWidget in the tree would be a container or a shape exposed to readers. None
            // may be there.
            EXPECT_NE(child->object()->metaObject()->className(), std::string_view("QWidget")) << name;
            auto* control = qobject_cast<QAbstractButton*>(child->object());
            const std::string where = std::string(name) + ' ' + child->object()->objectName().toStdString();
            // The press action is looked up for every child, since non-buttons must not offer one.
            const bool press = child->actionInterface() &&
                               child->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
            if (control) {
                ++buttons;
                EXPECT_TRUE(child->role() == QAccessible::PushButton || child->role() == QAccessible::Link) << where;
                EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << where;
                EXPECT_TRUE(press) << where;
                EXPECT_TRUE(child->state().focusable) << where;
                // Space and Return press every button: nothing announces them.
                for (const QString& binding : child->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()))
                    EXPECT_TRUE(binding.isEmpty()) << where << ' ' << binding.toStdString();
            } else {
                EXPECT_FALSE(press) << where;
            }
        }
        // The buttons counted among the window's direct accessible children must equal all its
        // buttons, so none sits deeper or is missing from the tree.
        EXPECT_EQ(buttons, static_cast<int>(Buttons(form).size())) << name;
    }
}

// ---- pressing: by the press action, Space and Return, as a click does ---

class PressLikeAClick : public testing::TestWithParam<const char*> {};

TEST_P(PressLikeAClick, ForEveryButtonOfTheWindow) {
    // This Program only counts the buttons. Each button is then pressed in four fresh Programs,
    // one per way of pressing.
    Program reference;
    const std::size_t count = Buttons(open(reference, GetParam())).size();
    for (std::size_t i = 0; i < count; ++i) {
        Program clicked, pressed, spaced, returned;
        // The lambda opens the window again in the given Program and takes button i, relying on
        // Buttons giving the same order each time.
        auto button = [&](Program& program) { return Buttons(open(program, GetParam())).at(i); };
        QAbstractButton* byMouse = button(clicked);
        const std::string what = byMouse->objectName().toStdString();
        const std::string opened = Snapshot(clicked);
        click(*byMouse);
        // Windows closed by the press are destroyed before the snapshot, so every way of pressing
        // is compared in the same settled state.
        destroyUnloaded();
        const std::string afterClick = Snapshot(clicked);
        // A button whose click changed nothing in the snapshot would make the comparisons below
        // prove nothing, so this is checked first.
        EXPECT_NE(afterClick, opened) << what << ": a click changes something";

        PressByAction(*button(pressed));
        destroyUnloaded();
        EXPECT_EQ(Snapshot(pressed), afterClick) << what << " by its press action";

        for (auto [program, key] : {std::pair{&spaced, Qt::Key_Space}, std::pair{&returned, Qt::Key_Return}}) {
            QAbstractButton* control = button(*program);
            // Focus arrives as from the Tab key, then the key goes straight to the button.
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, key);
            destroyUnloaded();
            EXPECT_EQ(Snapshot(*program), afterClick) << what << " by key " << key;
        }
    }
}

// Each listed window runs the test once, over all of its buttons.
INSTANTIATE_TEST_SUITE_P(Windows, PressLikeAClick,
                         testing::Values("Form1", "Form2", "Form3", "Form4", "Form5", "Form9", "Form10"));

// ---- the keyboard --------------------------------------------------------

struct TabCase {
    const char* window;
    // The expected focus after each Tab, starting from the control focused on activation, ending
    // one round later.
    std::vector<std::string> order;  // from the first control, once round
};

TEST(KeyboardFocus, TabReachesEveryButtonAfterTheBoxesAndShiftTabGoesBack) {
    const TabCase cases[] = {
        {"Form1", {"Text1", "List1", "Text2", "Label3", "Label2", "Label6", "Label7", "Label8", "Label9", "Image2"}},
        {"Form3", {"Image1"}},
        {"Form4", {"Label10", "Label12", "Image1"}},
        {"Form5", {"Text1", "Image3"}},
        {"Form9", {"Image1", "Image2"}},
        {"Form10", {"Text1", "Text2", "Image3", "Image2", "Image1"}},  // the three in one row
    };
    for (const auto& c : cases) {
        Program program;
        platform::LayoutWindow& form = open(program, c.window);
        Activate(form);
        std::vector<std::string> forward;
        // This records order.size()+1 names and tabs after all but the last. Form9, for example,
        // gives Image1, Image2, Image1.
        for (std::size_t i = 0; i <= c.order.size(); ++i) {
            forward.push_back(FocusName(form));
            if (i < c.order.size()) Key(form, Qt::Key_Tab);
        }
        std::vector<std::string> expected = c.order;
        expected.push_back(c.order.front());  // round again
        EXPECT_EQ(forward, expected) << c.window;
        std::vector<std::string> backward;
        // Shift+Tab starts from where the forward round ended, so the expected order is the
        // forward list reversed without its first entry, plus the second-to-last entry. For Form9:
        // Image1, Image2, Image1 becomes Image2, Image1, Image2.
        for (std::size_t i = 0; i <= c.order.size(); ++i) {
            Key(form, Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(FocusName(form));
        }
        std::vector<std::string> reversed(expected.rbegin(), expected.rend());
        reversed.erase(reversed.begin());
        reversed.push_back(expected[expected.size() - 2]);
        EXPECT_EQ(backward, reversed) << c.window;
    }
}

TEST(KeyboardFocus, TheKeyboardWindowsKeysAreReachedOnceEachRoundFromTheTopRow) {
    Program program;
    auto& keys = static_cast<windows::KeyboardWindow&>(open(program, "Form2"));
    Activate(keys);
    std::vector<std::string> seen;
    // Fifty-two Tabs are taken. Coming back to the first key after them, with all 52 names
    // distinct, means one round has exactly 52 stops.
    for (int i = 0; i < 52; ++i) {
        seen.push_back(FocusName(keys));
        Key(keys, Qt::Key_Tab);
    }
    EXPECT_EQ(FocusName(keys), seen.front());
    // The round starts at Image1, Image2, Image3, the top row.
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3), (std::vector<std::string>{"Image1", "Image2", "Image3"}));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
}

TEST(KeyboardFocus, TheMainWindowOpensWithTheSearchBoxFocused) {
    Program program;
    platform::LayoutWindow& main = open(program, "Form1");
    EXPECT_EQ(FocusName(main), "Text1");
}

TEST(KeyboardFocus, MouseClicksNeverMoveTheFocus) {
    Program program;
    windows::MainWindow& main = program.owner.window<windows::MainWindow>();
    open(program, "Form1");
    QWidget* search = searchBox(main).editor();
    ASSERT_EQ(main.focusWidget(), search);
    // Minimising and showing again, then opening the magnifier, must leave the search box's editor
    // focused.
    click(minimiseButton(main));  // minimise, then back
    main.showNormal();
    click(magnifierButton(main));  // the magnifier
    EXPECT_EQ(main.focusWidget(), search);
    windows::KeyboardWindow& keys = program.owner.window<windows::KeyboardWindow>();
    keys.present();
    // Presenting the keyboard focuses its first key, and clicks on the keys must not move that
    // focus.
    QWidget* keyFocus = keys.focusWidget();  // its first key
    click(LetterKey(keys, "b"));
    click(LetterKey(keys, "A"));
    EXPECT_EQ(keys.focusWidget(), keyFocus);
    EXPECT_EQ(main.focusWidget(), search);
    // The letters the clicks add follow the "Ki" that open typed.
    EXPECT_EQ(searchBox(main).text(), QStringLiteral("KibA"));  // the keys still write into it
}

struct KeyCase {
    const char* window;
    Qt::Key key;
    const char* expected;  // what the window's snapshot line contains afterwards
};

TEST(KeyboardKeys, EscapeClosesLikeTheClosePictureAndF1OpensHelp) {
    // Escape closes each window except the main window and the splash. N closes the exit question,
    // while Return, Enter and Y quit. F1 opens help from every window but the splash.
    const KeyCase cases[] = {
        {"Form2", Qt::Key_Escape, "keyboard-none"},  {"Form3", Qt::Key_Escape, "who-we-are-none"},
        {"Form4", Qt::Key_Escape, "help-none"},      {"Form5", Qt::Key_Escape, "terms-none"},
        {"Form10", Qt::Key_Escape, "magnifier-none"}, {"Form1", Qt::Key_Escape, "main-shown keyboard-none who-we-are-none help-none terms-none splash-none exit-none"},
        {"Form7", Qt::Key_Escape, "splash-shown"},   {"Form9", Qt::Key_Escape, "exit-none"},
        {"Form9", Qt::Key_N, "exit-none"},           {"Form9", Qt::Key_Return, "quits=1"},
        {"Form9", Qt::Key_Enter, "quits=1"},         {"Form9", Qt::Key_Y, "quits=1"},
        {"Form1", Qt::Key_F1, "help-shown"},         {"Form2", Qt::Key_F1, "help-shown"},
        {"Form9", Qt::Key_F1, "help-shown"},         {"Form10", Qt::Key_F1, "help-shown"},
        {"Form7", Qt::Key_F1, "help-none"},
    };
    for (const auto& c : cases) {
        Program program;
        platform::LayoutWindow& form = open(program, c.window);
        // Once the child's focus is cleared, no control holds it, and Key sends the key to the
        // window itself.
        form.setFocus();  // no control has the focus: the window's own keys
        if (QWidget* focus = form.focusWidget()) focus->clearFocus();
        Key(form, c.key);
        destroyUnloaded();
        const std::string after = Snapshot(program);
        EXPECT_NE(after.find(c.expected), std::string::npos) << c.window << " key " << c.key << ": " << after;
        // Keys that close must not also quit the program.
        if (c.key == Qt::Key_Escape || c.key == Qt::Key_N) {
            EXPECT_NE(after.find("quits=0"), std::string::npos) << c.window;
        }
    }
}

TEST(KeyboardKeys, EscapeInATextBoxStillClosesTheWindow) {
    Program program;
    platform::LayoutWindow& terms = open(program, "Form5");
    // The terms window opens with its text box focused, so the Escape goes to the box's editor
    // first.
    ASSERT_EQ(FocusName(terms), "Text1");
    Key(terms, Qt::Key_Escape);
    destroyUnloaded();
    EXPECT_EQ(program.owner.ifOpen<windows::TermsWindow>(), nullptr);
}

// Space clicks as it comes up, Return as it goes down; a held key's
// repeats click nothing more.
TEST(KeyboardKeys, AHeldKeyPressesOnce) {
    Program program;
    open(program, "Form1");
    auto& keys = static_cast<windows::KeyboardWindow&>(open(program, "Form2"));
    QAbstractButton& key = LetterKey(keys, "A");
    key.setFocus(Qt::TabFocusReason);
    for (const Qt::Key held : {Qt::Key_Space, Qt::Key_Return}) {
        // Repeat events carry the text a held key would produce, so they look like real
        // auto-repeats.
        const QString text = held == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QTest::keyEvent(QTest::Press, &key, held, Qt::NoModifier);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as an auto-repeat. Repeats must not click the key
            // again.
            QKeyEvent repeat(QEvent::KeyPress, held, Qt::NoModifier, text, true);
            QCoreApplication::sendEvent(&key, &repeat);
        }
        QTest::keyEvent(QTest::Release, &key, held, Qt::NoModifier);
    }
    // "Ki" from open plus one A for the held Space and one for the held Return: the six repeats
    // added nothing.
    EXPECT_EQ(searchBox(program.owner.window<windows::MainWindow>()).text(), QStringLiteral("KiAA"));
}

TEST(KeyboardFocus, TheFocusedButtonShowsAMark) {
    Program program;
    auto& exit = static_cast<windows::ExitWindow&>(open(program, "Form9"));
    Activate(exit);
    for (QAbstractButton* yesOrNo : {&yesButton(exit), &noButton(exit)}) {
        QAbstractButton& button = *yesOrNo;
        const std::string name = button.toolTip().toStdString();
        // The exit window takes the focus so that neither button is focused for the plain image.
        exit.setFocus();
        const QImage plain = button.grab().toImage();
        button.setFocus(Qt::TabFocusReason);
        const QImage marked = button.grab().toImage();
        // The focused image must differ from the plain one, and its pixel at (2, 2) must be white.
        EXPECT_NE(plain, marked) << name;
        EXPECT_EQ(marked.pixelColor(2, 2), QColor(Qt::white)) << name;  // the inner ring
    }
}

// ---- bad input -----------------------------------------------------------

TEST(AccessibilityBadInput, PressingAButtonOfAClosingWindowDoesNothing) {
    Program program;
    auto& help = static_cast<windows::HelpWindow&>(open(program, "Form4"));
    // The link's interface is taken while the window is still open.
    QAccessibleInterface& link = Accessible(onlineTermsLink(help));
    // close only hides the window and schedules its deletion, so the interface is still live when
    // the press is made.
    help.close();  // hidden at once, deleted later
    const std::string before = Snapshot(program);
    link.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Only queued method calls are delivered, so the press's queued click runs while the deferred
    // deletion stays pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(Snapshot(program), before);
    // The link must not have been opened by the press on the hidden window.
    EXPECT_TRUE(program.links.opened.empty());
}

TEST(AccessibilityBadInput, APressQueuedBeforeTheWindowIsDestroyedIsDropped) {
    Program program;
    auto& terms = static_cast<windows::TermsWindow&>(open(program, "Form5"));
    QAccessibleInterface& close = Accessible(closeButton(terms));
    // The id is kept so the interface can be looked up again after the window is destroyed.
    const QAccessible::Id id = QAccessible::uniqueId(&close);
    // The press is queued first, then the window closes and is destroyed before the queue is
    // delivered.
    close.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    terms.close();
    destroyUnloaded();  // the window and its interfaces go first
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(program.owner.ifOpen<windows::TermsWindow>(), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);  // nothing stale left behind
}

TEST(AccessibilityBadInput, AKeyPressedWithoutTheMainWindowLoadsItLikeAClick) {
    Program pressed, clicked;
    // Only the keyboard window is presented here, so the main window does not exist until the key
    // press loads it.
    pressed.owner.window<windows::KeyboardWindow>().present();
    clicked.owner.window<windows::KeyboardWindow>().present();
    PressByAction(LetterKey(pressed.owner.window<windows::KeyboardWindow>(), "A"));
    click(LetterKey(clicked.owner.window<windows::KeyboardWindow>(), "A"));
    // The press action and the mouse click must leave both Programs in the same state, and the
    // search holds only the pressed letter.
    EXPECT_EQ(Snapshot(pressed), Snapshot(clicked));
    EXPECT_EQ(searchBox(pressed.owner.window<windows::MainWindow>()).text(), QStringLiteral("A"));
}

TEST(AccessibilityBadInput, RepeatedPressesEachCountOnceWhileTheWindowIsThere) {
    Program program;
    auto& keys = static_cast<windows::KeyboardWindow&>(open(program, "Form2"));
    // Each press is waited for before the next, so five presses add five letters after "Ki".
    for (int i = 0; i < 5; ++i) PressByAction(LetterKey(keys, "A"));
    EXPECT_EQ(searchBox(program.owner.window<windows::MainWindow>()).text(), QStringLiteral("KiAAAAA"));

    auto& exit = static_cast<windows::ExitWindow&>(open(program, "Form9"));
    // The action interface is taken before the first press, so the four later calls reach it after
    // that press has closed the window.
    QAccessibleActionInterface* yes = Accessible(yesButton(exit)).actionInterface();
    PressByAction(yesButton(exit));
    for (int i = 0; i < 4; ++i) yes->doAction(QAccessibleActionInterface::pressAction());
    destroyUnloaded();
    // Any clicks still queued are delivered before the quit count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(program.quits, 1);  // the first ends the program; the window is gone for the rest
}

}  // namespace
