// The pictures the program shows: the catalogue of picture assets (for every
// Picture the Qt resource that holds it and its exact size in pixels), each
// window's background (from the window table) and each key's face (from the
// layouts). All are drawn at build time by the asset generator (assets/) and
// embedded under ":/assets/" as PNG files; drawnPictures() lists them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/Layout.h"

namespace layouts {

inline constexpr std::string_view kAssetResourcePrefix = ":/assets/";
inline constexpr int kKeyFaceSize = 40;  // pixels, square

struct PictureAsset {
    Picture picture = Picture::None;
    // ":/assets/<name>.png". Empty for None, and for KeyFace, whose resource
    // depends on the key's glyph code (keyFaceResource).
    std::string_view resource;
    int width = 0;   // pixels
    int height = 0;  // pixels
};

// Every picture but None, in the order of the Picture enumeration.
std::span<const PictureAsset> pictureCatalogue();

// The catalogue entry of one picture. None, and any value outside the
// enumeration, give an entry with an empty resource and a size of 0 x 0.
PictureAsset pictureAsset(Picture picture);

// The resource of the key face for a glyph code: the name is built from the
// code's bytes in lower-case hex, e.g. "Av" (0x41 0x76) -> ":/assets/key-41-76.png".
// An empty code has no face and gives an empty string.
std::string keyFaceResource(std::string_view glyphCode);

// The resource of a window's background, named after its row of the window
// table: ":/assets/<short name>-background.png". Empty for a window with no
// background, and for a layout no row of the table holds.
std::string backgroundResource(const WindowLayout& window);

// One picture the build draws.
struct DrawnPicture {
    std::string resource;
    int width = 0;   // pixels
    int height = 0;  // pixels
    Picture picture = Picture::None;       // a catalogue picture, or KeyFace
    const WindowLayout* window = nullptr;  // a background: the window it is drawn for
    std::string glyphCode;                 // a key face: the code its key types
};

// Every picture the program shows, each once: the catalogue's, then every
// window's background in the window table's order, then a face for every
// glyph code a key of any window types.
std::vector<DrawnPicture> drawnPictures();

// The resource an image control shows: its picture's, or for a key face the
// face of its own glyph code. Empty when the control shows no picture.
std::string pictureResource(const ControlLayout& control);

}  // namespace layouts
