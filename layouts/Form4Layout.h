// The help window's controls by role, in the order the window makes them: a
// later control lies above an earlier one, and a screen reader lists them in
// that order.
#pragma once

#include "layouts/Layout.h"

#include <vector>

namespace layouts {

struct Form4Controls {
    ControlLayout updateLink;
    ControlLayout updateHeading;
    ControlLayout onlineTermsLink;
    ControlLayout onlineTermsHeading;
    std::vector<ControlLayout> contactLines;  // how to reach the maker
    ControlLayout closeButton;
    ControlLayout border;  // the window's outline
};

const Form4Controls& form4Controls();

}  // namespace layouts
