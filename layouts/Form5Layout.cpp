// Layout of the terms window: the offline terms, the warranty disclaimer in a
// read-only scrolling box, and the protection notice beside the close button.
#include "layouts/Form5Layout.h"
#include "layouts/WindowLayouts.h"

namespace layouts {
namespace {

// Shared by the two heading labels in texts. The other labels keep nullopt and take the window
// font.
constexpr FontSpec kHeadingFont{.face = "MS Sans Serif", .points = 8.25, .weight = 700};

// The disclaimer box's text: 37 lines, each ending in CR LF.
constexpr std::string_view kDisclaimer =
    "Disclaimer of Warranty.\r\n"
    "THERE IS NO WARRANTY FOR THE PROGRAM, TO \r\n"
    "THE EXTENT PERMITTED BY APPLICABLE LAW. \r\n"
    "EXCEPT WHEN OTHERWISE STATED IN WRITING \r\n"
    "THE COPYRIGHT HOLDERS AND/OR OTHER \r\n"
    "PARTIES PROVIDE THE PROGRAM \"AS IS\" \r\n"
    "WITHOUT WARRANTY OF ANY KIND, EITHER \r\n"
    "EXPRESSED OR IMPLIED, INCLUDING, BUT NOT \r\n"
    "LIMITED TO, THE IMPLIED WARRANTIES OF \r\n"
    "MECHANTABILITY AND FITNESS FOR A \r\n"
    "PARTICULAR PURPOSE. THE ENTIRE RISK AS \r\n"
    "TO THE QUALITY AND PERFORMANCE OF THE \r\n"
    "PROGRAM IS WITH YOU. SHOULD THE PROGRAM \r\n"
    "PROVE DEFECTIVE, YOU ASSUME THE COST \r\n"
    "OF ALL NECESSARY SERVICING, REPAIR OR \r\n"
    "CORRECTION.  \r\n"
    "Limitation of Liability.\r\n"
    "IN NO EVENT UNLESS REQUIRED BY APPLICABLE \r\n"
    "LAW OR AGREED TO IN WRITING WILL ANY \r\n"
    "COPYRIGHT HOLDER, OR ANY OTHER PARTY \r\n"
    "WHO MODIFIES AND/OR CONVEYS THE PROGRAM \r\n"
    "AS PERMITTED ABOVE , BE LIABLE TO YOU FOR \r\n"
    "DAMAGES, INCLUDING ANY GENERAL, SPECIAL, \r\n"
    "INCIDENTAL OR CONSEQUENTIAL DAMAGES \r\n"
    "ARISING OUT OF THE USE OR INABILITY TO \r\n"
    "USE THE PROGRAM (INCLUDING BUT NOT LIMITED \r\n"
    "TO LOSS OF DATA OR DATA BEING RENDERED \r\n"
    "INACCURATE OR LOSSES SUSTAINED BY YOU OR \r\n"
    "THIRD PARTIES OR A FAILURE OF THE PROGRAM \r\n"
    "TO OPERATE WITH ANY OTHER PROGRAMS), \r\n"
    "EVEN IF SUCH HOLDER OR OTHER PARTY HAS \r\n"
    "BEEN ADVISED OF THE POSSIBILITY OF SUCH \r\n"
    "DAMAGES.\r\n"
    "This program is distributed in the hope that it will be \r\n"
    "useful, but without ANY  WARRANTY; without even the \r\n"
    "implied warranty of MERCHANTABILITY or \r\n"
    "FITNESS FOR A PARTICULAR PURPOSE.\r\n";

}  // namespace

// A function-local static made on the first call. Later calls return a reference to the same
// object.
const Form5Controls& form5Controls() {
    // disclaimerBox.text is a view of kDisclaimer, a string literal that lasts for the whole
    // program, so the view never dangles. The box is 4575 by 2895 twips, 305 by 193 pixels, far
    // shorter than 37 lines of text: it is multi-line with a vertical scroll bar, and read-only so
    // its text cannot be edited. It is the only control here given a tabIndex. The close button
    // spans lefts 360 to 960, and the protection notice starts at 1200, leaving a 240 twip gap of
    // 16 pixels. The first label in texts has an empty caption and is transparent, so only the
    // background shows where it lies.
    static const Form5Controls controls{
        .disclaimerBox = {.kind = ControlKind::TextBox, .name = "Text1",
                          .left = 480, .top = 2760, .width = 4575, .height = 2895,
                          .text = kDisclaimer, .tabIndex = 4,
                          .multiLine = true, .scrollBars = ScrollBars::Vertical, .readOnly = true},
        // protection notice, beside the close button
        .protectionNotice = {.kind = ControlKind::Label, .name = "Label3",
                             .left = 1200, .top = 6000, .width = 3615, .height = 855,
                             .text = "The word list and its data set are protected by copyright. Copying "
                             "them, in whole or in part, without written permission from "
                             "Quillmoor Software is not allowed.",
                             .transparent = true},
        .closeButton = {.kind = ControlKind::Image, .name = "Image3",
                        .left = 360, .top = 6000, .width = 600, .height = 600,
                        .toolTip = "Close ", .picture = Picture::CloseButton},
        .texts = {
            // no caption: the background shows through
            {.kind = ControlKind::Label, .name = "Label4",
             .left = 480, .top = 2520, .width = 1815, .height = 255,
             .text = "", .transparent = true},
            {.kind = ControlKind::Label, .name = "Label5",
             .left = 240, .top = 2280, .width = 2895, .height = 255,
             .text = "o THIRD PARTY NOTICE", .transparent = true, .font = kHeadingFont},
            {.kind = ControlKind::Label, .name = "Label2",
             .left = 240, .top = 840, .width = 4575, .height = 255,
             .text = "o QUILLMOOR SOFTWARE OFFLINE TERMS:", .transparent = true, .font = kHeadingFont},
            // statement of authorship and use
            {.kind = ControlKind::Label, .name = "Label1",
             .left = 360, .top = 1200, .width = 4695, .height = 855,
             .text = "Pebble's Latin Loan Word Dictionary is written by Tobias Wrenfield "
             "and published by Quillmoor Software. You may use it and pass on "
             "unchanged copies free of charge; selling or changing it needs our "
             "written permission.",
             .transparent = true},
        },
        // outline of the window
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 0,
                   .left = 0, .top = 30, .width = 5570, .height = 7420,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    // The caller gets the const static itself, never a copy.
    return controls;
}

// A static built on the first call. inOrder copies each control from form5Controls' table into
// this one.
const WindowLayout& form5Layout() {
    // Read only while the static below is initialised, on the first call.
    const Form5Controls& c = form5Controls();
    // The client area is 6015 by 7995 twips, 401 by 533 pixels at 15 twips per pixel. The 370 by
    // 500 pixel background, 5550 by 7500 twips, sits at the top left. The border's box runs from
    // top 30 to 7450, inside the client height. The disclaimer box comes first in the list, so
    // every later control lies above it, and the invisible border lies above all.
    static const WindowLayout layout{
        .name = "Form5",
        .caption = "Terms",
        .clientWidth = 6015,
        .clientHeight = 7995,
        .background = {.style = BackgroundStyle::Panel, .heading = "TERMS", .width = 370, .height = 500},
        .icon = Picture::TermsIcon,
        .font = kSansSerif825,
        .showInTaskbar = true,
        .controls = inOrder(c.disclaimerBox, c.protectionNotice, c.closeButton, c.texts, c.border),
    };
    // The same const object on every call, unchanged after it is built.
    return layout;
}

}  // namespace layouts
