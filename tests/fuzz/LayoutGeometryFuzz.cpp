// The layouts in pixels at any screen factors: each window's client size,
// every control's box and the window's outline, with now and then one
// control's twips changed. A box either converts or is refused with
// TwipsConversionError; boxes of non-negative size never come out negative;
// the outline is built, or refused with OutlineError, and a built outline
// lies within the window's reach of the coordinate limit.
#include "platform/Screen.h"
#include "platform/Regions.h"
#include "frame/BorderOutline.h"
#include "tests/fuzz/FuzzInput.h"

#include <bit>
#include <vector>

namespace {

float Factor(fuzz::Input& in) {
    const auto choice = in.take<std::uint16_t>();
    if (choice < 0x8000) return 1440.0f / static_cast<float>(72 + choice % 217);  // 72 to 288 dpi
    if (choice < 0xF000) return static_cast<float>(choice - 0x7FFF) / 256.0f;    // any scale
    return std::bit_cast<float>(in.take<std::uint32_t>());
}

void CheckBox(int left, int top, int width, int height, platform::TwipsPerPixel factors) {
    try {
        const QRect box = platform::twipsBoxToPixels(left, top, width, height, factors);
        if (factors.x > 0 && width >= 0) fuzz::Check(box.width() >= 0);
        if (factors.y > 0 && height >= 0) fuzz::Check(box.height() >= 0);
    } catch (const platform::TwipsConversionError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const auto& windows = fuzz::WindowLayouts();
    const layouts::WindowLayout& window = *windows[in.take<std::uint8_t>() % windows.size()];
    const platform::TwipsPerPixel factors{Factor(in), Factor(in)};

    std::vector<layouts::ControlLayout> controls = window.controls;
    if (!controls.empty() && in.take<std::uint8_t>() % 4 == 0) {
        layouts::ControlLayout& changed = controls[in.take<std::uint16_t>() % controls.size()];
        changed.left = in.take<std::int32_t>();
        changed.top = in.take<std::int32_t>();
        changed.width = in.take<std::int32_t>();
        changed.height = in.take<std::int32_t>();
        changed.shape = static_cast<layouts::ShapeKind>(in.take<std::int8_t>());
    }

    CheckBox(0, 0, window.clientWidth, window.clientHeight, factors);
    std::vector<frame::BorderShape> shapes;
    for (const auto& c : controls) {
        CheckBox(c.left, c.top, c.width, c.height, factors);
        if (c.name == "shpborder")
            shapes.push_back({c.index, c.shape, static_cast<float>(c.left), static_cast<float>(c.top),
                              static_cast<float>(c.width), static_cast<float>(c.height)});
    }

    try {
        const QRect bounds = frame::borderOutline(shapes, factors).boundingRect();
        const int limit = platform::kRegionCoordinateLimit;
        fuzz::Check(bounds.isEmpty() || QRect(QPoint(-limit, -limit), QPoint(limit - 1, limit - 1)).contains(bounds));
    } catch (const frame::OutlineError&) {
    }
    return 0;
}
