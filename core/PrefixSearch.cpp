/*
 * Answers the list search by folding both sides to one letter case through a 256-entry table built
 * at compile time, then comparing text and prefix byte by byte. findFirstPrefix walks the rows
 * from the top with startsWithFolded and stops at the first one that matches.
 */
#include "core/PrefixSearch.h"

#include <array>
#include <limits>

namespace core {
namespace {

// The table starts as the identity, so digits, blanks and bytes without a case partner fold to
// themselves. Only the upper member of each pair maps down: 'K' (0x4B) becomes 0x6B, so "Kj"
// matches "kj".
constexpr std::array<unsigned char, 256> makeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) table[b] = static_cast<unsigned char>(b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7) table[b] = static_cast<unsigned char>(b + 0x20);  // not the multiplication sign
    table[0x8A] = 0x9A;  // S caron
    table[0x8C] = 0x9C;  // OE
    table[0x8E] = 0x9E;  // Z caron
    table[0x9F] = 0xFF;  // Y diaeresis
    return table;
}

constexpr auto kFold = makeFoldTable();

}  // namespace

bool startsWithFolded(std::string_view text, std::string_view prefix) noexcept {
    // A prefix longer than the text can never match, and this check keeps the loop's text[i] in
    // range.
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (kFold[static_cast<unsigned char>(text[i])] != kFold[static_cast<unsigned char>(prefix[i])])
            return false;
    return true;
}

int findFirstPrefix(std::span<const std::string> rows, std::string_view prefix) noexcept {
    if (prefix.empty()) return -1;
    // Caps the scan at INT_MAX rows, so the index it returns always fits in an int.
    const std::size_t limit = std::min<std::size_t>(rows.size(), std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < limit; ++i)
        if (startsWithFolded(rows[i], prefix)) return static_cast<int>(i);
    return -1;
}

}  // namespace core
