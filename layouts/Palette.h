// The greens the layouts share with the handlers that recolour at run time:
// the main window's menu labels are kGreen in their layout, light up on
// kDarkGreen and return to kGreen.
#pragma once

#include "layouts/Layout.h"

namespace layouts {

inline constexpr Colour kGreen{0x00, 0x80, 0x00};      // headings, menu labels
inline constexpr Colour kDarkGreen{0x00, 0x40, 0x00};  // borders, window buttons, a lit menu label

}  // namespace layouts
