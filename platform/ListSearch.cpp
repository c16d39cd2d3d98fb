/*
 * Answers a list's prefix search two ways: add stores each row's glyph codes and its Unicode
 * search form once, and find chooses by the search text which of the two lists to scan, returning
 * the index of the first row that begins with it.
 */
#include "platform/ListSearch.h"

#include "core/PrefixSearch.h"
#include "platform/GlyphText.h"
#include "platform/UnicodeText.h"

#include <algorithm>

namespace platform {
namespace {

constexpr char16_t kZwnj = 0x200C;
constexpr char16_t kZwj = 0x200D;

bool isJoiner(QChar ch) { return ch.unicode() == kZwj || ch.unicode() == kZwnj; }

}  // namespace

bool isUnicodeSearch(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar ch) {
        return (ch.unicode() >= 0x0980 && ch.unicode() <= 0x09FF) || isJoiner(ch);
    });
}

QString unicodeSearchForm(QStringView text) {
    QString unicode = unicodeText(text);
    // Joiners go before NFC, so a search typed with or without ZWJ or ZWNJ finds the same row.
    unicode.removeIf(isJoiner);
    return unicode.normalized(QString::NormalizationForm_C);
}

void ListSearch::add(std::string_view glyphCodes) {
    rows_.emplace_back(glyphCodes);
    unicodeRows_.push_back(unicodeSearchForm(glyphText(glyphCodes)));
    // These lengths let both searches turn away a text longer than every row before converting it.
    longest_ = std::max(longest_, glyphCodes.size());
    longestUnicode_ = std::max(longestUnicode_, unicodeRows_.back().size());
}

int ListSearch::find(QStringView text) const {
    if (text.isEmpty()) return -1;
    return isUnicodeSearch(text) ? findUnicode(text) : findGlyphCodes(text);
}

int ListSearch::findGlyphCodes(QStringView text) const {
    // A text longer than every row cannot match; checking first keeps a huge
    // paste from being converted at all.
    if (static_cast<std::size_t>(text.size()) > longest_) return -1;
    const auto bytes = glyphBytes(text);
    // Text that gives no glyph bytes matches no row.
    if (!bytes) return -1;
    return core::findFirstPrefix(rows_, *bytes);
}

int ListSearch::findUnicode(QStringView text) const {
    const QString wanted = unicodeSearchForm(text);
    // Only joiners: nothing to look for, as with an empty box.
    if (wanted.isEmpty() || wanted.size() > longestUnicode_) return -1;
    const auto row = std::find_if(unicodeRows_.begin(), unicodeRows_.end(),
                                  [&](const QString& form) { return form.startsWith(wanted); });
    if (row == unicodeRows_.end()) return -1;
    // The index holds for rows_ too, since add pushes onto both lists together.
    return static_cast<int>(row - unicodeRows_.begin());
}

}  // namespace platform
