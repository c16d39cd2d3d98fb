/*
 * Collects every byte value found in the word table's headwords, meanings and origins and in the
 * form2 layout's control glyph codes. It turns each into its glyph character and passes them to
 * the bundled-font registration.
 */
#include "windows/ProgramFonts.h"

#include "core/WordTable.h"
#include "layouts/WindowLayouts.h"
#include "platform/Fonts.h"
#include "platform/GlyphText.h"

#include <array>

namespace windows {

QString shownGlyphCodes() {
    // There is one flag per byte value, so a byte seen many times yields one character, and the
    // ascending scan below orders the result by byte value.
    std::array<bool, 256> shown{};
    auto add = [&shown](std::string_view text) {
        for (const unsigned char byte : text) shown[byte] = true;
    };
    for (std::size_t i = 0; i < core::entryCount(); ++i) {
        add(core::headword(i));
        add(core::meaning(i));
        add(core::origin(i));
    }
    for (const layouts::ControlLayout& control : layouts::form2Layout().controls) add(control.glyphCode);
    QString codes;
    for (int byte = 0; byte < 256; ++byte)
        if (shown[byte]) codes += QChar(platform::glyphChar(static_cast<unsigned char>(byte)));
    return codes;
}

QString registerProgramFonts() { return platform::registerBundledFonts(shownGlyphCodes()); }

}  // namespace windows
