// The splash window's controls by role, in the order the window makes them: a
// later control lies above an earlier one, and a screen reader lists them in
// that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form7Controls {
    ControlLayout giveWayTimer;
    ControlLayout border;  // the window's outline
};

const Form7Controls& form7Controls();

}  // namespace layouts
