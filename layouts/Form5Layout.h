// The terms window's controls by role, in the order the window makes them: a
// later control lies above an earlier one, and a screen reader lists them in
// that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form5Controls {
    ControlLayout disclaimerBox;
    ControlLayout protectionNotice;
    ControlLayout closeButton;
    std::vector<ControlLayout> texts;  // the headings and the statement of use
    ControlLayout border;  // the window's outline
};

const Form5Controls& form5Controls();

}  // namespace layouts
