// Layout of the exit confirmation window: the question is part of the
// background picture; the answers are two picture buttons.
#include "layouts/Form9Layout.h"
#include "layouts/WindowLayouts.h"

namespace layouts {

const Form9Controls& form9Controls() {
    static const Form9Controls controls{
        .noButton = {.kind = ControlKind::Image, .name = "Image2",
                     .left = 2160, .top = 1920, .width = 1020, .height = 330,
                     .toolTip = "No", .picture = Picture::NoButton},
        .yesButton = {.kind = ControlKind::Image, .name = "Image1",
                      .left = 720, .top = 1920, .width = 1020, .height = 330,
                      .toolTip = "Yes", .picture = Picture::YesButton},
        // outline of the window; this window's set runs from 1 to 1
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 1,
                   .left = 0, .top = -10, .width = 3975, .height = 3135,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    return controls;
}

const WindowLayout& form9Layout() {
    const Form9Controls& c = form9Controls();
    static const WindowLayout layout{
        .name = "Form9",
        .caption = "Quillmoor Latin Loan Word Dictionary",
        .clientWidth = 4125,
        .clientHeight = 3330,
        .background = {.style = BackgroundStyle::Exit, .width = 264, .height = 207},
        .icon = Picture::ProductIcon,
        .font = kSansSerif825,
        .showInTaskbar = false,
        .controls = inOrder(c.noButton, c.yesButton, c.border),
    };
    return layout;
}

}  // namespace layouts
