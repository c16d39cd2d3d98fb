// Layout of the splash window: its picture, its outline and the timer that
// hands over to the main window.
#include "layouts/Form7Layout.h"
#include "layouts/WindowLayouts.h"

namespace layouts {

const Form7Controls& form7Controls() {
    static const Form7Controls controls{
        // position never shown
        .giveWayTimer = {.kind = ControlKind::Timer, .name = "Timer1", .left = 600, .top = 360,
                         .intervalMs = 4000},
        // outline of the window
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 0,
                   .left = 0, .top = 0, .width = 4280, .height = 3320,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    return controls;
}

const WindowLayout& form7Layout() {
    const Form7Controls& c = form7Controls();
    static const WindowLayout layout{
        .name = "Form7",
        .caption = "Quillmoor Latin Loan Word Dictionary",
        .clientWidth = 4695,
        .clientHeight = 3705,
        .background = {.style = BackgroundStyle::Splash, .width = 285, .height = 220},
        .icon = Picture::ProductIcon,
        .font = kSansSerif825,
        .showInTaskbar = false,
        .controls = inOrder(c.giveWayTimer, c.border),
    };
    return layout;
}

}  // namespace layouts
