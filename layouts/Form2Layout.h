// The on-screen keyboard's controls by role, in the order the window makes
// them: a later control lies above an earlier one, and a screen reader lists
// them in that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form2Controls {
    std::vector<ControlLayout> letterKeys;  // the letter keys, each typing its glyph code
    ControlLayout clearKey;
    ControlLayout closeButton;
    ControlLayout border;  // the window's outline
};

const Form2Controls& form2Controls();

}  // namespace layouts
