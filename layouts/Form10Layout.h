// The magnifier's controls by role, in the order the window makes them: a later
// control lies above an earlier one, and a screen reader lists them in that
// order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form10Controls {
    ControlLayout originBox;
    ControlLayout meaningBox;
    ControlLayout smallerButton;
    ControlLayout largerButton;
    ControlLayout originHeading;
    ControlLayout meaningHeading;
    ControlLayout closeButton;
    ControlLayout border;  // the window's outline
};

const Form10Controls& form10Controls();

}  // namespace layouts
