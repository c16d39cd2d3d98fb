#include "layouts/Assets.h"

#include <array>
#include <set>

#include "layouts/WindowLayouts.h"

namespace layouts {
namespace {

constexpr std::array kCatalogue{
    PictureAsset{.picture = Picture::ProductIcon, .resource = ":/assets/product-icon.png", .width = 64, .height = 64},
    PictureAsset{.picture = Picture::KeyboardIcon, .resource = ":/assets/keyboard-icon.png", .width = 64, .height = 64},
    PictureAsset{.picture = Picture::WhoWeAreIcon, .resource = ":/assets/who-we-are-icon.png", .width = 64, .height = 64},
    PictureAsset{.picture = Picture::HelpIcon, .resource = ":/assets/help-icon.png", .width = 64, .height = 64},
    PictureAsset{.picture = Picture::TermsIcon, .resource = ":/assets/terms-icon.png", .width = 64, .height = 64},
    PictureAsset{.picture = Picture::MagnifierButton, .resource = ":/assets/magnifier-button.png", .width = 38, .height = 34},
    PictureAsset{.picture = Picture::CloseButton, .resource = ":/assets/close-button.png", .width = 40, .height = 40},
    PictureAsset{.picture = Picture::ClearKey, .resource = ":/assets/clear-key.png", .width = 40, .height = 40},
    PictureAsset{.picture = Picture::YesButton, .resource = ":/assets/yes-button.png", .width = 68, .height = 22},
    PictureAsset{.picture = Picture::NoButton, .resource = ":/assets/no-button.png", .width = 68, .height = 22},
    PictureAsset{.picture = Picture::MagnifierCloseButton, .resource = ":/assets/magnifier-close-button.png", .width = 38, .height = 34},
    PictureAsset{.picture = Picture::SmallerTextButton, .resource = ":/assets/smaller-text-button.png", .width = 20, .height = 20},
    PictureAsset{.picture = Picture::LargerTextButton, .resource = ":/assets/larger-text-button.png", .width = 20, .height = 20},
    PictureAsset{.picture = Picture::KeyFace, .resource = "", .width = 40, .height = 40},
};

// The catalogue follows the enumeration, so Picture n sits at n - 1.
constexpr bool followsEnumeration() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].picture) != i + 1) return false;
    }
    return true;
}
static_assert(followsEnumeration());
static_assert(kCatalogue.back().picture == Picture::KeyFace);

}  // namespace

std::span<const PictureAsset> pictureCatalogue() { return kCatalogue; }

PictureAsset pictureAsset(Picture picture) {
    const auto n = static_cast<long long>(picture);
    if (n < 1 || n > static_cast<long long>(kCatalogue.size())) return {};
    return kCatalogue[static_cast<std::size_t>(n - 1)];
}

std::string keyFaceResource(std::string_view glyphCode) {
    if (glyphCode.empty()) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string resource(kAssetResourcePrefix);
    resource += "key";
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
