/*
 * Maps every picture to the embedded PNG resource that shows it and lists everything the build
 * must draw. The catalogue is the DICT_PICTURES list plus a trailing KeyFace entry with no
 * resource. pictureAsset finds an entry at the enumeration value minus one, so the list must
 * follow the enumeration's order. Key faces and backgrounds get names built on demand.
 * drawnPictures walks the catalogue, then the window table, then every key, and keeps each
 * resource once.
 */
#include "layouts/Assets.h"

#include <array>
#include <set>

#include "layouts/WindowLayouts.h"

namespace layouts {
namespace {

// Each listed picture expands to one entry under ":/assets/". KeyFace comes last with an empty
// resource, and pictureAsset relies on position n - 1 holding picture n.
constexpr std::array kCatalogue{
#define DICT_PICTURE_ASSET(picture, file, width, height, drawing) \
    PictureAsset{Picture::picture, ":/assets/" file ".png", width, height},
    DICT_PICTURES(DICT_PICTURE_ASSET)
#undef DICT_PICTURE_ASSET
    PictureAsset{Picture::KeyFace, "", kKeyFaceSize, kKeyFaceSize},
};

}  // namespace

std::span<const PictureAsset> pictureCatalogue() { return kCatalogue; }

PictureAsset pictureAsset(Picture picture) {
    const auto n = static_cast<long long>(picture);
    // None (below one) and values past the catalogue's end give the empty default entry. For
    // example, a value of 3 reads element 2.
    if (n < 1 || n > static_cast<long long>(kCatalogue.size())) return {};
    return kCatalogue[static_cast<std::size_t>(n - 1)];  // in the enumeration's order, from one list
}

std::string keyFaceResource(std::string_view glyphCode) {
    if (glyphCode.empty()) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string resource(kAssetResourcePrefix);
    resource += "key";
    // Each byte becomes a dash and two lower-case hex digits, high nibble first, so a two-byte
    // code gives two pairs.
    for (const char c : glyphCode) {
        const auto byte = static_cast<unsigned char>(c);
        resource += '-';
        resource += kHex[byte >> 4];
        resource += kHex[byte & 0x0F];
    }
    resource += ".png";
    return resource;
}

std::string backgroundResource(const WindowLayout& window) {
    if (window.background.style == BackgroundStyle::None) return {};
    const WindowRow* row = findWindowRow(window.name);
    // The row must return this very layout object, not one with the same name. A copy of a layout
    // therefore gets an empty name.
    if (row == nullptr || &row->layout() != &window) return {};
    return std::string(kAssetResourcePrefix) + std::string(row->shortName) + "-background.png";
}

std::vector<DrawnPicture> drawnPictures() {
    std::vector<DrawnPicture> pictures;
    for (const PictureAsset& asset : kCatalogue) {
        if (asset.resource.empty()) continue;  // key faces follow, one per glyph code
        pictures.push_back({.resource = std::string(asset.resource), .width = asset.width, .height = asset.height,
                            .picture = asset.picture});
    }
    for (const WindowRow& row : kWindowRows) {
        const WindowLayout& window = row.layout();
        std::string resource = backgroundResource(window);
        if (resource.empty()) continue;
        pictures.push_back({.resource = std::move(resource), .width = window.background.width,
                            .height = window.background.height, .window = &window});
    }
    const PictureAsset face = pictureAsset(Picture::KeyFace);
    std::set<std::string_view> codes;
    for (const WindowRow& row : kWindowRows) {
        for (const ControlLayout& control : row.layout().controls) {
            // insert fails for a code already seen, so a glyph code typed by several keys, even in
            // different windows, yields one face.
            if (control.picture != Picture::KeyFace || !codes.insert(control.glyphCode).second) continue;
            pictures.push_back({.resource = keyFaceResource(control.glyphCode), .width = face.width,
                                .height = face.height, .picture = Picture::KeyFace,
                                .glyphCode = std::string(control.glyphCode)});
        }
    }
    return pictures;
}

std::string pictureResource(const ControlLayout& control) {
    if (control.picture == Picture::KeyFace) return keyFaceResource(control.glyphCode);
    return std::string(pictureAsset(control.picture).resource);
}

}  // namespace layouts
