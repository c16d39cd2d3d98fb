// Layout of the who-we-are window: the title, the author, and the people
// credited, one label each, all at Left 360.
#include "layouts/Form3Layout.h"
#include "layouts/WindowLayouts.h"

namespace layouts {
namespace {

// Used only by the title line. Labels with no font entry keep nullopt and so take the window's
// font, kSansSerif825.
constexpr FontSpec kTitleFont{.face = "Times New Roman", .points = 12, .weight = 700, .italic = true};
// Shared by the two heading labels in creditLines, the ones at tops 1440 and 3960. The names
// listed under them stay in the window's font.
constexpr FontSpec kHeadingFont{.face = "MS Sans Serif", .points = 9.75, .weight = 700};

}  // namespace

// Built as a function-local static: the table is made once, on the first call, and every later
// call returns a reference to that same object, which lasts until the program ends.
const Form3Controls& form3Controls() {
    // Designated initializers must follow the field order of Form3Controls. Each vector lists its
    // labels in creation order, not by height: the author at top 1080 comes before the title at
    // top 720. Every label is transparent, so the background picture shows around its text.
    static const Form3Controls controls{
        .titleLines = {
            // author
            {.kind = ControlKind::Label, .name = "Label14",
             .left = 360, .top = 1080, .width = 3375, .height = 255,
             .text = "Tobias Wrenfield", .transparent = true},
            // title line
            {.kind = ControlKind::Label, .name = "Label13",
             .left = 360, .top = 720, .width = 3735, .height = 255,
             .text = "Pebble's Latin Loan Word Dictionary ", .transparent = true, .font = kTitleFont},
            {.kind = ControlKind::Label, .name = "Label11",
             .left = 360, .top = 5400, .width = 2295, .height = 255,
             .text = "Port Avel, Lowmere", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label12",
             .left = 360, .top = 4680, .width = 1935, .height = 255,
             .text = "Eldby, Fenmoor, Lowmere", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label10",
             .left = 360, .top = 3600, .width = 1575, .height = 255,
             .text = "(Fernlab Press)", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label9",
             .left = 360, .top = 2880, .width = 1095, .height = 255,
             .text = "(Moorbank) ", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label8",
             .left = 360, .top = 2160, .width = 2535, .height = 255,
             .text = "(Fernlab, Bytemoor, Owlgate)", .transparent = true},
        },
        .closeButton = {.kind = ControlKind::Image, .name = "Image1",
                        .left = 360, .top = 5880, .width = 600, .height = 600,
                        .toolTip = "Close", .picture = Picture::CloseButton},
        .creditLines = {
            {.kind = ControlKind::Label, .name = "Label7",
             .left = 360, .top = 5040, .width = 3975, .height = 255,
             .text = "Lina Marwick, Writer and My Beloved Friend", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label6",
             .left = 360, .top = 4320, .width = 4575, .height = 375,
             .text = "Oren Blackwood, Writer and My Beloved Friend", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label5",
             .left = 360, .top = 3960, .width = 1215, .height = 255,
             .text = "Contributor", .transparent = true, .font = kHeadingFont},
            {.kind = ControlKind::Label, .name = "Label4",
             .left = 360, .top = 3240, .width = 2055, .height = 375,
             .text = "Tamsin Rooke, Author", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label3",
             .left = 360, .top = 2520, .width = 4695, .height = 375,
             .text = "Idris Calloway, Manager, Information Secrurity", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label1",
             .left = 360, .top = 1800, .width = 3255, .height = 375,
             .text = "Marisol Penhallow, Sr. Software Engineer", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label2",
             .left = 360, .top = 1440, .width = 1095, .height = 255,
             .text = "Credits", .transparent = true, .font = kHeadingFont},
        },
        // outline of the window
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 0,
                   .left = 0, .top = 30, .width = 5565, .height = 7425,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    // The caller gets the static itself, not a copy. It is const, so no caller can change it.
    return controls;
}

// Also a static made on the first call. inOrder copies every control into layout.controls, so this
// table holds copies of its own beside the one form3Controls keeps.
const WindowLayout& form3Layout() {
    // Taken on every call, but read only while the static below is initialised, on the first call.
    const Form3Controls& c = form3Controls();
    // The client area is 5850 by 7635 twips, which is 390 by 509 pixels at 15 twips per pixel. The
    // 370 by 500 pixel background, 5550 by 7500 twips, sits at the top left and leaves a margin to
    // the right and below. The border's box starts at top 30 and runs 7425 down to 7455, inside
    // the client height. The border comes last in inOrder, so it lies above every other control,
    // but it is not visible.
    static const WindowLayout layout{
        .name = "Form3",
        .caption = "Who We Are",
        .clientWidth = 5850,
        .clientHeight = 7635,
        .background = {.style = BackgroundStyle::Panel, .heading = "Who We Are", .width = 370, .height = 500},
        .icon = Picture::WhoWeAreIcon,
        .font = kSansSerif825,
        .showInTaskbar = true,
        .controls = inOrder(c.titleLines, c.closeButton, c.creditLines, c.border),
    };
    // Like the controls, this is the same const object on every call.
    return layout;
}

}  // namespace layouts
