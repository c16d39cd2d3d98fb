/*
 * Turns glyph-code text into Unicode. Each run of characters that are glyph codes is gathered into
 * bytes and converted at once by core::glyphCodesToUnicode; any other character is copied as it
 * is. unicodeOffset maps a caret by converting the text before it and the whole text, then taking
 * the length of their common start.
 */
#include "platform/UnicodeText.h"

#include "core/GlyphToUnicode.h"
#include "platform/GlyphText.h"

#include <algorithm>
#include <string>

namespace platform {

QString unicodeText(QStringView glyphText) {
    QString out;
    out.reserve(glyphText.size());
    std::string run;  // the glyph codes since the last character that is not one
    const auto flush = [&] {
        if (run.empty()) return;
        out += QString::fromStdString(core::glyphCodesToUnicode(run));
        run.clear();
    };
    for (const QChar ch : glyphText) {
        if (const auto byte = glyphByte(ch.unicode())) {
            run.push_back(static_cast<char>(*byte));
        } else {
            flush();
            out += ch;
        }
    }
    flush();
    return out;
}

int unicodeOffset(QStringView glyphText, qsizetype glyphOffset) {
    // Out-of-range offsets are clamped: -3 counts as 0.
    glyphOffset = std::clamp<qsizetype>(glyphOffset, 0, glyphText.size());
    const QString before = unicodeText(glyphText.left(glyphOffset));
    const QString whole = unicodeText(glyphText);
    qsizetype common = 0;
    while (common < before.size() && common < whole.size() && before[common] == whole[common]) ++common;
    // If the common start ends between a high and a low surrogate, stepping back one puts the
    // offset before the whole pair.
    if (common > 0 && common < whole.size() && whole[common].isLowSurrogate()) --common;  // never inside a pair
    return static_cast<int>(common);
}

}  // namespace platform
