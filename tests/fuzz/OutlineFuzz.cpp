// The window outline from border shapes: a window's own (from its layout,
// some changed or left out) or made up, of any kind, at any screen factors.
// The outline is built or refused with OutlineError, as is every piece on
// its own; a built outline holds every piece and reaches no further than
// their boxes.
#include "frame/BorderOutline.h"
#include "tests/fuzz/FuzzInput.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// Mostly values a layout could hold; now and then any bit pattern (NaN, inf).
float Coordinate(fuzz::Input& in) {
    const auto raw = in.take<std::uint32_t>();
    if ((raw & 0xF) == 0xF) return std::bit_cast<float>(in.take<std::uint32_t>());
    return static_cast<float>(static_cast<std::int32_t>(raw) >> 12);
}

float Factor(fuzz::Input& in) {
    const auto choice = in.take<std::uint8_t>();
    if (choice < 128) return 15.0f;
    if (choice < 240) return static_cast<float>(choice - 127) / 8.0f;
    return std::bit_cast<float>(in.take<std::uint32_t>());
}

frame::BorderShape MadeUp(fuzz::Input& in, int index) {
    return {index, static_cast<layouts::ShapeKind>(in.take<std::int16_t>()), Coordinate(in), Coordinate(in),
            Coordinate(in), Coordinate(in)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const auto source = in.take<std::uint8_t>();
    std::vector<frame::BorderShape> shapes;
    const auto& windows = fuzz::WindowLayouts();
    if (source % 16 < windows.size()) {
        // A window's own border shapes, then changes to some of them.
        for (const auto& c : windows[source % 16]->controls)
            if (c.name == "shpborder")
                shapes.push_back({c.index, c.shape, static_cast<float>(c.left), static_cast<float>(c.top),
                                  static_cast<float>(c.width), static_cast<float>(c.height)});
        for (int changes = in.take<std::uint8_t>() % 4; changes > 0 && !shapes.empty(); --changes) {
            const auto at = in.take<std::uint8_t>() % shapes.size();
            if (in.take<std::uint8_t>() % 8 == 0)
                shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(at));
            else
                shapes[at] = MadeUp(in, shapes[at].index);
        }
    } else {
        // A made-up set of a few members.
        const int first = in.take<std::int16_t>();
        const int count = in.take<std::uint8_t>() % 24;
        for (int i = 0; i < count; ++i) shapes.push_back(MadeUp(in, first + i));
    }
    const platform::TwipsPerPixel screen{Factor(in), Factor(in)};

    std::vector<QRegion> pieces;
    bool refused = false;
    for (const auto& shape : shapes) {
        try {
            pieces.push_back(frame::outlinePiece(shape, screen));
        } catch (const frame::OutlineError&) {
            refused = true;
        }
    }
    try {
        const QRegion outline = frame::borderOutline(shapes, screen);
        fuzz::Check(!refused);
        QRect reach;
        for (const QRegion& piece : pieces) {
            fuzz::Check(piece.subtracted(outline).isEmpty());
            reach |= piece.boundingRect();
        }
        fuzz::Check(outline.boundingRect() == reach);
    } catch (const frame::OutlineError&) {
        fuzz::Check(refused);
    }
    return 0;
}
