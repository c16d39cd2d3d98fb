// Layout of the help window: contact details, the online terms link and the
// update link. The link addresses themselves are in WebAddresses.h.
#include "layouts/Form4Layout.h"
#include "layouts/WindowLayouts.h"

namespace layouts {
namespace {

// Used only by the heading line of the contact block, the topmost contact label at top 960.
constexpr FontSpec kTitleFont{.face = "Times New Roman", .points = 9.75, .weight = 700};
// Shared by the two section headings, the update heading and the online terms heading.
constexpr FontSpec kHeadingFont{.face = "MS Sans Serif", .points = 8.25, .weight = 700};
// Underlined to mark the two labels that have button set, the ones the user clicks. Each of them
// sits 120 twips to the right of its heading, at left 480 rather than 360.
constexpr FontSpec kLinkFont{.face = "MS Sans Serif", .points = 8.25, .underline = true};

}  // namespace

// A static built once, on the first call. Every later call returns a reference to it.
const Form4Controls& form4Controls() {
    // Fields follow the declaration order of Form4Controls. contactLines lists its labels in
    // creation order, not by height: the support line at top 3000 comes before the lines at tops
    // 1320 and 960.
    static const Form4Controls controls{
        .updateLink = {.kind = ControlKind::Label, .name = "Label12",
                       .left = 480, .top = 4720, .width = 2055, .height = 255,
                       .text = "* Click to Check Update", .transparent = true, .button = true, .font = kLinkFont,
                       .toolTip = "Click to Check Update (*Internet Connection Required)"},
        .updateHeading = {.kind = ControlKind::Label, .name = "Label11",
                          .left = 360, .top = 4320, .width = 4935, .height = 255,
                          .text = "0 QUILLMOOR LATIN LOAN WORD DCITIONARY UPDATE", .transparent = true,
                          .font = kHeadingFont},
        .onlineTermsLink = {.kind = ControlKind::Label, .name = "Label10",
                            .left = 480, .top = 3840, .width = 2535, .height = 375,
                            .text = "* Quillmoor Software Online Terms", .transparent = true, .button = true, .font = kLinkFont,
                            .toolTip = "Quillmoor Software Online Terms (*Internet Connection Required)"},
        .onlineTermsHeading = {.kind = ControlKind::Label, .name = "Label9",
                               .left = 360, .top = 3480, .width = 3855, .height = 255,
                               .text = "0 QUILLMOOR SOFTWARE ONLINE TERMS", .transparent = true, .font = kHeadingFont},
        .contactLines = {
            {.kind = ControlKind::Label, .name = "Label7",
             .left = 360, .top = 2400, .width = 3495, .height = 375,
             .text = "Sister's Concern of Quillmoor/Chirrup page: www.chirrup.example/pebbles",
             .transparent = true},
            {.kind = ControlKind::Label, .name = "Label5",
             .left = 360, .top = 2040, .width = 4335, .height = 255,
             .text = "Website Parential: www.quillmoor.example", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label4",
             .left = 360, .top = 1680, .width = 2775, .height = 255,
             .text = "www.chirrup.example/quillmoor", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label3",
             .left = 360, .top = 3000, .width = 3975, .height = 375,
             .text = "Support Centre: support.quillmoor.example", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label2",
             .left = 360, .top = 1320, .width = 2655, .height = 255,
             .text = "e-mail: info@quillmoor.example", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label1",
             .left = 360, .top = 960, .width = 1575, .height = 255,
             .text = "0 Communication:", .transparent = true, .font = kTitleFont},
        },
        .closeButton = {.kind = ControlKind::Image, .name = "Image1",
                        .left = 360, .top = 6000, .width = 600, .height = 600,
                        .toolTip = "Close", .picture = Picture::CloseButton},
        // outline of the window
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 0,
                   .left = 0, .top = 30, .width = 5570, .height = 7420,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    // The caller gets the static itself. It is const, so it cannot change after it is built.
    return controls;
}

// A static built on the first call. Its control list is copied from form4Controls' table, so each
// control is held twice, once in each table.
const WindowLayout& form4Layout() {
    // Read only while the static below is initialised.
    const Form4Controls& c = form4Controls();
    // The client area is 6405 by 7875 twips, 427 by 525 pixels at 15 twips per pixel. The 370 by
    // 500 pixel background is 5550 by 7500 twips, so it leaves a margin on the right and below.
    // inOrder takes its arguments in the field order of Form4Controls. The invisible border comes
    // last and so lies above everything else.
    static const WindowLayout layout{
        .name = "Form4",
        .caption = "Help",
        .clientWidth = 6405,
        .clientHeight = 7875,
        .background = {.style = BackgroundStyle::Panel, .heading = "HELP", .width = 370, .height = 500},
        .icon = Picture::HelpIcon,
        .font = kSansSerif825,
        .showInTaskbar = true,
        .controls = inOrder(c.updateLink, c.updateHeading, c.onlineTermsLink, c.onlineTermsHeading, c.contactLines, c.closeButton, c.border),
    };
    // The same const object on every call.
    return layout;
}

}  // namespace layouts
