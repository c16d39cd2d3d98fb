// Prints the family the program draws glyph-code text with, as it chooses it
// at start-up from the fonts installed (installed-font-choice.sh uses it).
// --glyph-family-first: something asks for the glyph family, and builds a
// font with it, before the program registers its fonts; the choice and the
// family asked for afterwards must be the same as without.
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "windows/ProgramFonts.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    platform::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--glyph-family-first") == 0) {
        (void)platform::makeFont(layouts::kGlyph825);
        (void)platform::glyphFamily();
    }
    const QString chosen = windows::registerProgramFonts();
    const QString asked = platform::glyphFamily();
    if (asked != chosen) {
        std::fprintf(stderr, "chose %s, but the glyph family asked for afterwards is %s\n", qPrintable(chosen),
                     qPrintable(asked));
        return 1;
    }
    std::printf("%s\n", qPrintable(chosen));
    return 0;
}
