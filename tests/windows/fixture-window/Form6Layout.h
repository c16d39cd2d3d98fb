// The notice window's controls by role, in the order the window makes them: a
// later control lies above an earlier one, and a screen reader lists them in
// that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form6Controls {
    ControlLayout notice;
    ControlLayout closeButton;
    ControlLayout border;  // the window's outline
};

const Form6Controls& form6Controls();

}  // namespace layouts
