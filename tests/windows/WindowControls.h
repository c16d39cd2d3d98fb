// The windows' controls as a test reaches them: found among the window's
// children by the object name their layout's role gives them (the layout
// key), as any Qt code finds a child. A role the layout does not have does not
// compile; a window that lacks the control throws, naming both.
#pragma once

#include "layouts/Form10Layout.h"
#include "layouts/Form1Layout.h"
#include "layouts/Form2Layout.h"
#include "layouts/Form3Layout.h"
#include "layouts/Form4Layout.h"
#include "layouts/Form5Layout.h"
#include "layouts/Form9Layout.h"
#include "platform/ControlSetup.h"
#include "windows/ExitWindow.h"
#include "windows/HelpWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/MagnifierWindow.h"
#include "windows/MainWindow.h"
#include "windows/TermsWindow.h"
#include "windows/WhoWeAreWindow.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// T names the widget class wanted, and the role supplies only the object name, so a child with the
// right name but another class counts as absent, just as a missing one does.
template <typename T>
T& ControlByRole(QWidget& window, const layouts::ControlLayout& role) {
    // Only the window's direct children are searched, so a control placed inside another widget of
    // the window is not found here.
    T* control = window.findChild<T*>(platform::toQString(role.name), Qt::FindDirectChildrenOnly);
    // Failing with an exception rather than handing back a null means every accessor can return a
    // reference and callers never check for null.
    if (!control)
        throw std::logic_error("window " + window.objectName().toStdString() + " has no control " +
                               std::string(role.name));
    return *control;
}

// Each accessor takes the concrete window class, so one role name such as closeButton or
// meaningBox can serve several windows as overloads, each reaching only its own layout's control.
// The layout function is called afresh on every use.
#define DICT_CONTROL(Window, Type, controls, role) \
    inline Type& role(windows::Window& window) { return ControlByRole<Type>(window, layouts::controls().role); }

// For example, searchBox(main) expands to ControlByRole<platform::SingleLineTextBox>(main,
// layouts::form1Controls().searchBox), and the search box is then found by that layout entry's
// name.
DICT_CONTROL(MainWindow, platform::SingleLineTextBox, form1Controls, searchBox)
DICT_CONTROL(MainWindow, platform::ListBox, form1Controls, wordList)
DICT_CONTROL(MainWindow, platform::SingleLineTextBox, form1Controls, meaningBox)
DICT_CONTROL(MainWindow, platform::Label, form1Controls, originLabel)
DICT_CONTROL(MainWindow, platform::Label, form1Controls, wordListHeading)
DICT_CONTROL(MainWindow, platform::Label, form1Controls, meaningHeading)
DICT_CONTROL(MainWindow, platform::Label, form1Controls, originHeading)
DICT_CONTROL(MainWindow, platform::LabelButton, form1Controls, keyboardMenu)
DICT_CONTROL(MainWindow, platform::LabelButton, form1Controls, whoWeAreMenu)
DICT_CONTROL(MainWindow, platform::LabelButton, form1Controls, helpMenu)
DICT_CONTROL(MainWindow, platform::LabelButton, form1Controls, termsMenu)
DICT_CONTROL(MainWindow, platform::LabelButton, form1Controls, minimiseButton)
DICT_CONTROL(MainWindow, platform::LabelButton, form1Controls, exitButton)
DICT_CONTROL(MainWindow, platform::PictureButton, form1Controls, magnifierButton)
DICT_CONTROL(KeyboardWindow, platform::PictureButton, form2Controls, clearKey)
DICT_CONTROL(KeyboardWindow, platform::PictureButton, form2Controls, closeButton)
DICT_CONTROL(WhoWeAreWindow, platform::PictureButton, form3Controls, closeButton)
DICT_CONTROL(HelpWindow, platform::LabelButton, form4Controls, updateLink)
DICT_CONTROL(HelpWindow, platform::LabelButton, form4Controls, onlineTermsLink)
DICT_CONTROL(HelpWindow, platform::PictureButton, form4Controls, closeButton)
DICT_CONTROL(TermsWindow, platform::MultiLineTextBox, form5Controls, disclaimerBox)
DICT_CONTROL(TermsWindow, platform::PictureButton, form5Controls, closeButton)
DICT_CONTROL(ExitWindow, platform::PictureButton, form9Controls, noButton)
DICT_CONTROL(ExitWindow, platform::PictureButton, form9Controls, yesButton)
DICT_CONTROL(MagnifierWindow, platform::MultiLineTextBox, form10Controls, originBox)
DICT_CONTROL(MagnifierWindow, platform::MultiLineTextBox, form10Controls, meaningBox)
DICT_CONTROL(MagnifierWindow, platform::PictureButton, form10Controls, smallerButton)
DICT_CONTROL(MagnifierWindow, platform::PictureButton, form10Controls, largerButton)
DICT_CONTROL(MagnifierWindow, platform::Label, form10Controls, originHeading)
DICT_CONTROL(MagnifierWindow, platform::Label, form10Controls, meaningHeading)
DICT_CONTROL(MagnifierWindow, platform::PictureButton, form10Controls, closeButton)

#undef DICT_CONTROL

// The keyboard's letter keys, in its layout's order.
inline std::vector<platform::PictureButton*> letterKeys(windows::KeyboardWindow& keyboard) {
    // The pointers point to the keyboard window's children, so they hold only while that window's
    // controls exist.
    std::vector<platform::PictureButton*> keys;
    // Any key missing from the window throws at once, so a partial list with a gap is never
    // returned.
    for (const layouts::ControlLayout& key : layouts::form2Controls().letterKeys)
        keys.push_back(&ControlByRole<platform::PictureButton>(keyboard, key));
    // The vector has one entry for each letter key in the layout, in the same order.
    return keys;
}

}  // namespace testing_support
