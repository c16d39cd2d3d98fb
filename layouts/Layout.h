// The layout model: a fixed, declarative description of one window and its
// controls. Positions and sizes are in twips (1/1440 inch, drawn at 15 twips
// per pixel). A window's table is built once, on
// first use, and never changed; nothing in it depends on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "layouts/PictureCatalogue.h"

namespace layouts {

enum class ControlKind { Label, TextBox, ListBox, Image, Shape, Timer };

// A colour as red, green and blue, 0 to 255 each: a type of its own, so that
// no plain number is ever read as a colour in the wrong byte order. The
// platform turns it into a QColor (platform/Colours.h).
struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

struct FontSpec {
    std::string_view face;   // "SutonnyMJ", "MS Sans Serif", "Times New Roman"
    double points = 8.25;    // exact quarter-point sizes
    int weight = 400;        // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

inline constexpr FontSpec kSansSerif825{"MS Sans Serif", 8.25};
inline constexpr FontSpec kGlyph825{"SutonnyMJ", 8.25};
inline constexpr FontSpec kGlyph1425{"SutonnyMJ", 14.25};

enum class Alignment { Left = 0, Right = 1, Centre = 2 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2 };

// What a shape control draws, numbered as the forms stored it:
// 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded
// square. The square kinds use the square centred in the control's box.
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

// A picture an image control shows: one of the catalogue's
// (layouts/PictureCatalogue.h), or a key face, drawn for the glyph code its
// key types. Window backgrounds are not here: each window's layout says how
// its own is drawn (Background).
enum class Picture {
    None,
#define DICT_PICTURE_NAME(picture, file, width, height, drawing) picture,
    DICT_PICTURES(DICT_PICTURE_NAME)
#undef DICT_PICTURE_NAME
    KeyFace,
};

// One control entry. Fields a kind does not use keep their defaults; the
// defaults are the ones a layout means where it gives no value.
struct ControlLayout {
    ControlKind kind = ControlKind::Label;
    std::string_view name;
    int index = -1;  // member index for control arrays (only `shpborder`)
    int left = 0, top = 0, width = 0, height = 0;

    // label caption or text-box text (Latin text; glyph-code text is set at run time)
    std::string_view text;
    std::optional<Colour> textColour;        // ForeColor; nullopt: the platform's standard colour
    std::optional<Colour> backgroundColour;  // BackColor; nullopt: the platform's dialog colour
    bool transparent = false;                // labels: BackStyle 0, the window's picture shows behind
    bool button = false;                     // labels: the user clicks it (pictures always are buttons)
    Alignment alignment = Alignment::Left;
    std::optional<FontSpec> font;     // nullopt: the window font
    std::string_view toolTip;
    int tabIndex = -1;                // focusable controls only

    // text boxes
    bool multiLine = false;
    ScrollBars scrollBars = ScrollBars::None;
    bool readOnly = false;

    // images
    Picture picture = Picture::None;
    std::string_view glyphCode;  // key faces: the glyph code the key types

    // shapes
    ShapeKind shape = ShapeKind::Rectangle;
    Colour borderColour;       // BorderColor; black
    int borderWidth = 1;       // pixels
    bool visible = true;

    // timers
    int intervalMs = 0;
};

// The designs a window's background is drawn in (assets/Pictures.cpp).
enum class BackgroundStyle {
    None,
    Main,          // the dictionary's header, search bar and framed work area
    Panel,         // title bar with the product's name, bottom bar with `heading`
    CompactPanel,  // a smaller panel whose bottom bar is the product's name and `heading`
    Splash,        // the product's name on green
    Exit,          // the maker's name and the question on green
};

// A window's background picture: drawn at build time in its style, at its
// own size, and shown at the window's top left.
struct Background {
    BackgroundStyle style = BackgroundStyle::None;
    std::string_view heading;  // the panels' name of the window
    int width = 0, height = 0;  // pixels
};

struct WindowLayout {
    std::string_view name;     // "Form1" ...
    std::string_view caption;  // shown outside the window (taskbar, switcher)
    int clientWidth = 0, clientHeight = 0;  // twips
    Background background;
    Picture icon = Picture::None;
    FontSpec font = kSansSerif825;
    bool showInTaskbar = true;
    std::vector<ControlLayout> controls;  // in list (creation) order
};

// A window's controls, single and in groups, as one list in the order given:
// each layout names its controls by role (layouts/Form<n>Layout.h) and lists
// them here in the order its window makes them.
inline void appendControls(std::vector<ControlLayout>& list, const ControlLayout& control) { list.push_back(control); }
inline void appendControls(std::vector<ControlLayout>& list, const std::vector<ControlLayout>& group) {
    list.insert(list.end(), group.begin(), group.end());
}
template <typename... Parts>
std::vector<ControlLayout> inOrder(const Parts&... parts) {
    std::vector<ControlLayout> list;
    (appendControls(list, parts), ...);
    return list;
}

}  // namespace layouts
