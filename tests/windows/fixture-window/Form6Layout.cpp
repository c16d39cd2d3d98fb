// Layout of the notice window: one line of text and a close button on a
// panel of its own. It belongs to the fixture that adds a window by the
// README's recipe (tests/windows/add_a_window.py), never to the program.
#include "layouts/Form6Layout.h"
#include "layouts/WindowLayouts.h"

namespace layouts {

const Form6Controls& form6Controls() {
    static const Form6Controls controls{
        .notice = {.kind = ControlKind::Label, .name = "Label1",
                   .left = 600, .top = 1200, .width = 3000, .height = 255,
                   .text = "A window of its own", .transparent = true},
        .closeButton = {.kind = ControlKind::Image, .name = "Image1",
                        .left = 360, .top = 1800, .width = 600, .height = 600,
                        .toolTip = "Close", .picture = Picture::CloseButton},
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 0,
                   .left = 0, .top = 0, .width = 4185, .height = 2985,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    return controls;
}

const WindowLayout& form6Layout() {
    const Form6Controls& c = form6Controls();
    static const WindowLayout layout{
        .name = "Form6",
        .caption = "Notice",
        .clientWidth = 4500,
        .clientHeight = 3300,
        .background = {.style = BackgroundStyle::Panel, .heading = "NOTICE", .width = 280, .height = 200},
        .icon = Picture::ProductIcon,
        .font = kSansSerif825,
        .showInTaskbar = true,
        .controls = inOrder(c.notice, c.closeButton, c.border),
    };
    return layout;
}

}  // namespace layouts
