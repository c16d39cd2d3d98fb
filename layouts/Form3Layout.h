// The who-we-are window's controls by role, in the order the window makes them:
// a later control lies above an earlier one, and a screen reader lists them in
// that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form3Controls {
    std::vector<ControlLayout> titleLines;  // the title, its author and where it was made
    ControlLayout closeButton;
    std::vector<ControlLayout> creditLines;  // the people credited
    ControlLayout border;  // the window's outline
};

const Form3Controls& form3Controls();

}  // namespace layouts
