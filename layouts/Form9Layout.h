// The exit window's controls by role, in the order the window makes them: a
// later control lies above an earlier one, and a screen reader lists them in
// that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form9Controls {
    ControlLayout noButton;
    ControlLayout yesButton;
    ControlLayout border;  // the window's outline
};

const Form9Controls& form9Controls();

}  // namespace layouts
