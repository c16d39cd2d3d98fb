// The main window's controls by role, in the order the window makes them: a
// later control lies above an earlier one, and a screen reader lists them in
// that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form1Controls {
    ControlLayout meaningBox;
    ControlLayout wordList;
    ControlLayout searchBox;
    ControlLayout magnifierButton;
    ControlLayout originHeading;
    ControlLayout originLabel;
    ControlLayout termsMenu;
    ControlLayout helpMenu;
    ControlLayout whoWeAreMenu;
    ControlLayout keyboardMenu;
    ControlLayout meaningFrame;
    ControlLayout meaningHeading;
    ControlLayout minimiseFrame;
    ControlLayout minimiseButton;
    ControlLayout exitButton;
    ControlLayout exitFrame;
    ControlLayout wordListHeading;
    ControlLayout searchFrame;
    ControlLayout border;  // the window's outline
};

const Form1Controls& form1Controls();

}  // namespace layouts
