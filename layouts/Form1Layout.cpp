// Layout of the main dictionary window.
#include "layouts/Form1Layout.h"
#include "layouts/Palette.h"
#include "layouts/WindowLayouts.h"

namespace layouts {
namespace {

// Used only by the two frames drawn round the meaning and search boxes.
constexpr Colour kBrightGreen{0x00, 0xC0, 0x00};
// Used only for the text typed into the search box.
constexpr Colour kBlack{0x00, 0x00, 0x00};

// Face of the three green headings; no weight is given.
constexpr FontSpec kHeadingFont{.face = "MS Sans Serif", .points = 9.75};
// Bold (weight 700) face of the four menu labels.
constexpr FontSpec kMenuFont{.face = "Times New Roman", .points = 11.25, .weight = 700};
// Larger face of the minimise and close labels.
constexpr FontSpec kCaptionButtonFont{.face = "MS Sans Serif", .points = 13.5};

}  // namespace

// This is built once, on the first call, as a function-local static, and every call returns that
// object. Only the search box (0), word list (1) and meaning box (5) carry tab indices. From left
// to right the menu labels stand as POSK at 3960, WWA at 4920, HELP at 6000 and TERMS at 6960,
// though they are made in the reverse order.
const Form1Controls& form1Controls() {
    // Each frame shape sits just round its box. The meaning frame shares the box's corner at 4440,
    // 2040 and measures 3530 x 400 against 3495 x 375, so it runs 35 twips wider and 25 taller.
    // The search frame starts 20 twips above its box (1000 against 1020) and ends at 1420 against
    // 1395. The minimise label spans 7250 to 7550 inside its square's 7200 to 7575, and the close
    // label spans 7720 to 8020 inside 7680 to 8055.
    static const Form1Controls controls{
        .meaningBox = {.kind = ControlKind::TextBox, .name = "Text2",
                       .left = 4440, .top = 2040, .width = 3495, .height = 375,
                       .font = kGlyph1425, .tabIndex = 5, .multiLine = false, .readOnly = true},
        .wordList = {.kind = ControlKind::ListBox, .name = "List1",
                     .left = 480, .top = 2040, .width = 2655, .height = 3165,
                     .font = kGlyph1425, .tabIndex = 1},
        .searchBox = {.kind = ControlKind::TextBox, .name = "Text1",
                      .left = 360, .top = 1020, .width = 2775, .height = 375,
                      .textColour = kBlack, .font = kGlyph1425, .toolTip = "Pebble's Search Engine",
                      .tabIndex = 0, .multiLine = false, .readOnly = false},
        .magnifierButton = {.kind = ControlKind::Image, .name = "Image2",
                            .left = 7200, .top = 4200, .width = 570, .height = 510,
                            .toolTip = "Quillmoor Magnifier Tool", .picture = Picture::MagnifierButton},
        .originHeading = {.kind = ControlKind::Label, .name = "Label11",
                          .left = 4440, .top = 2620, .width = 1215, .height = 375,
                          .text = "Origin", .textColour = kGreen, .transparent = true, .font = kHeadingFont},
        // origin label: filled at run time
        .originLabel = {.kind = ControlKind::Label, .name = "Label10",
                        .left = 4560, .top = 3000, .width = 3255, .height = 855,
                        .text = "", .transparent = true, .alignment = Alignment::Left, .font = kGlyph1425},
        // menu labels
        .termsMenu = {.kind = ControlKind::Label, .name = "Label9",
                      .left = 6960, .top = 1140, .width = 855, .height = 255,
                      .text = "TERMS", .textColour = kGreen, .transparent = true, .button = true,
                      .alignment = Alignment::Centre, .font = kMenuFont, .toolTip = "Terms"},
        .helpMenu = {.kind = ControlKind::Label, .name = "Label8",
                     .left = 6000, .top = 1140, .width = 735, .height = 255,
                     .text = "HELP", .textColour = kGreen, .transparent = true, .button = true,
                     .alignment = Alignment::Centre, .font = kMenuFont, .toolTip = "Help"},
        .whoWeAreMenu = {.kind = ControlKind::Label, .name = "Label7",
                         .left = 4920, .top = 1140, .width = 855, .height = 255,
                         .text = "WWA", .textColour = kGreen, .transparent = true, .button = true,
                         .alignment = Alignment::Centre, .font = kMenuFont, .toolTip = "Who We Are"},
        .keyboardMenu = {.kind = ControlKind::Label, .name = "Label6",
                         .left = 3960, .top = 1140, .width = 735, .height = 255,
                         .text = "POSK", .textColour = kGreen, .transparent = true, .button = true,
                         .alignment = Alignment::Centre, .font = kMenuFont,
                         .toolTip = "Pebble's On Screen Keyboard"},
        // frame of the meaning box
        .meaningFrame = {.kind = ControlKind::Shape, .name = "Shape5",
                         .left = 4440, .top = 2040, .width = 3530, .height = 400,
                         .shape = ShapeKind::Rectangle, .borderColour = kBrightGreen, .borderWidth = 2},
        .meaningHeading = {.kind = ControlKind::Label, .name = "Label4",
                           .left = 4440, .top = 1680, .width = 2775, .height = 375,
                           .text = "Historical Morphology", .textColour = kGreen, .transparent = true,
                           .font = kHeadingFont},
        // square behind the minimise label
        .minimiseFrame = {.kind = ControlKind::Shape, .name = "Shape4",
                          .left = 7200, .top = 240, .width = 375, .height = 375,
                          .shape = ShapeKind::RoundedRectangle, .borderColour = kDarkGreen, .borderWidth = 3},
        // minimise label
        .minimiseButton = {.kind = ControlKind::Label, .name = "Label3",
                           .left = 7250, .top = 240, .width = 300, .height = 375,
                           .text = "_", .textColour = kDarkGreen, .transparent = true, .button = true,
                           .alignment = Alignment::Centre, .font = kCaptionButtonFont, .toolTip = "Minimized"},
        // close label
        .exitButton = {.kind = ControlKind::Label, .name = "Label2",
                       .left = 7720, .top = 240, .width = 300, .height = 375,
                       .text = "x", .textColour = kDarkGreen, .transparent = true, .button = true,
                       .alignment = Alignment::Centre, .font = kCaptionButtonFont, .toolTip = "Exit"},
        // square behind the close label
        .exitFrame = {.kind = ControlKind::Shape, .name = "Shape3",
                      .left = 7680, .top = 240, .width = 375, .height = 375,
                      .shape = ShapeKind::RoundedRectangle, .borderColour = kDarkGreen, .borderWidth = 3},
        .wordListHeading = {.kind = ControlKind::Label, .name = "Label1",
                            .left = 480, .top = 1680, .width = 1575, .height = 375,
                            .text = "Brain Word", .textColour = kGreen, .transparent = true, .font = kHeadingFont},
        // frame of the search box
        .searchFrame = {.kind = ControlKind::Shape, .name = "Shape1",
                        .left = 360, .top = 1000, .width = 2800, .height = 420,
                        .shape = ShapeKind::Rectangle, .borderColour = kBrightGreen, .borderWidth = 2},
        // outline of the window
        .border = {.kind = ControlKind::Shape, .name = "shpborder", .index = 0,
                   .left = 0, .top = 0, .width = 8355, .height = 7935,
                   .shape = ShapeKind::RoundedRectangle, .visible = false},
    };
    // Returns the static itself; form1Layout builds its control list from it.
    return controls;
}

const WindowLayout& form1Layout() {
    // Called first so the controls exist before the static below is initialised from them.
    const Form1Controls& c = form1Controls();
    // The list keeps the declaration order of Form1Controls, which is the order the window makes
    // the controls. The outline is 8355 x 7935 from 0, 0 in an 8535 x 8385 client area, so 180
    // twips on the right and 450 at the bottom fall outside it. The Main background is drawn at
    // 560 x 529 pixels, and kGlyph825 is the window's default font.
    static const WindowLayout layout{
        .name = "Form1",
        .caption = "Pebble's Latin Loan word Dictionary ",
        .clientWidth = 8535,
        .clientHeight = 8385,
        .background = {.style = BackgroundStyle::Main, .width = 560, .height = 529},
        .icon = Picture::ProductIcon,
        .font = kGlyph825,
        .showInTaskbar = true,
        .controls = inOrder(c.meaningBox, c.wordList, c.searchBox, c.magnifierButton, c.originHeading, c.originLabel, c.termsMenu, c.helpMenu, c.whoWeAreMenu, c.keyboardMenu, c.meaningFrame, c.meaningHeading, c.minimiseFrame, c.minimiseButton, c.exitButton, c.exitFrame, c.wordListHeading, c.searchFrame, c.border),
    };
    // Each call returns the same static object. backgroundResource accepts only the object its
    // table row returns, so a copy of this layout gets no background name.
    return layout;
}

}  // namespace layouts
