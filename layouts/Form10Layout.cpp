// Layout of the magnifier window: the meaning and the origin in two boxes of
// larger type, two size buttons and a close button.
#include "layouts/Form10Layout.h"
#include "layouts/Palette.h"
#include "layouts/WindowLayouts.h"

namespace layouts {

// This is built once, on the first call, as a function-local static, and every call returns that
// same object. Coordinates are in twips.
const Form10Controls& form10Controls() {
    // Both boxes share left 360 and width 3975. The meaning box has tab index 0 even though the
    // origin box is made first, so focus starts on the meaning. Only the border carries an index
    // (0). It is not drawn, and BorderlessWindow cuts the window to it: a rounded rectangle from
    // top 30 down to 4230 twips.
    static const Form10Controls controls{
        // origin box: wraps and scrolls up and down
        .originBox = {.kind = ControlKind::TextBox, .name = "Text2",
                      .left = 360, .top = 2160, .width = 3975, .height = 855,
                      .font = kGlyph1425, .tabIndex = 1,
                      .multiLine = true, .scrollBars = ScrollBars::Vertical, .readOnly = true},
        // meaning box: one long line that scrolls sideways
        .meaningBox = {.kind = ControlKind::TextBox, .name = "Text1",
                       .left = 360, .top = 960, .width = 3975, .height = 735,
                       .font = kGlyph1425, .tabIndex = 0,
                       .multiLine = true, .scrollBars = ScrollBars::Horizontal, .readOnly = true},
        .smallerButton = {.kind = ControlKind::Image, .name = "Image3",
                          .left = 2760, .top = 3360, .width = 300, .height = 300,
                          .toolTip = "<", .picture = Picture::SmallerTextButton},
        .largerButton = {.kind = ControlKind::Image, .name = "Image2",
                         .left = 3240, .top = 3360, .width = 300, .height = 300,
                         .toolTip = ">", .picture = Picture::LargerTextButton},
        .originHeading = {.kind = ControlKind::Label, .name = "Label2",
                          .left = 360, .top = 1800, .width = 855, .height = 255,
                          .text = "Origin", .textColour = kGreen, .transparent = true},
        .meaningHeading = {.kind = ControlKind::Label, .name = "Label1",
                           .left = 360, .top = 600, .width = 1935, .height = 255,
                           .text = "Historical Morphology", .textColour = kGreen, .transparent = true},
        .closeButton = {.kind = ControlKind::Image, .name = "Image1",
                        .left = 3840, .top = 3240, .width = 570, .height = 510,
                        .toolTip = "Close", .picture = Picture::MagnifierCloseButton},
        // outline of the window
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 0,
                   .left = 0, .top = 30, .width = 4635, .height = 4200,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    return controls;
}

const WindowLayout& form10Layout() {
    // form10Controls runs first, so the controls exist before the static below is initialised from
    // them.
    const Form10Controls& c = form10Controls();
    // The outline is 4635 wide from left 0, which leaves 315 of the 4950-twip client width outside
    // it on the right. It ends at 4230 of 4500 in height, which leaves 270 below. The CompactPanel
    // background is drawn at 313 x 282 pixels.
    static const WindowLayout layout{
        .name = "Form10",
        .caption = "Pebble's Magnifier Tool",
        .clientWidth = 4950,
        .clientHeight = 4500,
        .background = {.style = BackgroundStyle::CompactPanel, .heading = "Magnifier Tool",
                       .width = 313, .height = 282},
        .icon = Picture::None,
        .font = kSansSerif825,
        .showInTaskbar = true,
        .controls = inOrder(c.originBox, c.meaningBox, c.smallerButton, c.largerButton, c.originHeading, c.meaningHeading, c.closeButton, c.border),
    };
    // Each call returns the same static object. backgroundResource accepts only the object its
    // table row returns, so a copy of this layout gets no background name.
    return layout;
}

}  // namespace layouts
