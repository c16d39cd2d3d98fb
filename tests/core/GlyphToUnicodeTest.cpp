/*
 * Checks the glyph-code-to-Unicode converter three ways: against a reference list of every word
 * table string, against named conversion rules, and byte by byte against the glyph font's own map.
 * ReadReference and Field pair each reference row with the table string it names, and the rule
 * cases compare whole outputs, so the order of the code points counts as much as which ones
 * appear. The single-byte tests require well-formed UTF-8 from every byte and the same characters
 * the font's map gives it.
 */
#include "core/GlyphToUnicode.h"
#include "core/WordTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using core::glyphCodesToUnicode;

namespace {

// One line of the reference list: the table position, which of the entry's strings, and the
// expected UTF-8.
struct ReferenceRow {
    std::size_t position;
    std::string field;
    std::string unicode;
};

// The list is tab-separated under one header line; the unicode column takes the rest of the line.
// A missing file gives no rows, and a position that is not a number makes std::stoul throw,
// failing the test.
std::vector<ReferenceRow> ReadReference() {
    std::ifstream file(DICT_TEST_DATA_DIR "/word-table-unicode.tsv", std::ios::binary);
    std::vector<ReferenceRow> rows;
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        std::istringstream cols(line);
        std::string position, field, glyphs, unicode;
        std::getline(cols, position, '\t');
        std::getline(cols, field, '\t');
        std::getline(cols, glyphs, '\t');
        std::getline(cols, unicode);
        rows.push_back({std::stoul(position), field, unicode});
    }
    return rows;
}

// Any field other than "headword" or "meaning" reads the origin string.
std::string_view Field(std::size_t position, const std::string& field) {
    return field == "headword" ? core::headword(position)
           : field == "meaning" ? core::meaning(position)
                                : core::origin(position);
}

}  // namespace

// The reference list dropped trailing blanks, so they are compared without.
TEST(GlyphToUnicode, EveryWordTableStringMatchesTheReference) {
    const auto rows = ReadReference();
    // The row count catches a missing or cut-short list, which would otherwise pass with nothing
    // compared.
    ASSERT_EQ(rows.size(), 198u);
    for (const auto& row : rows) {
        std::string ours = glyphCodesToUnicode(Field(row.position, row.field));
        while (!ours.empty() && ours.back() == ' ') ours.pop_back();
        EXPECT_EQ(ours, row.unicode) << row.position << ' ' << row.field;
    }
}

// The label names the case in gtest's output, through PrintTo and the generated test name.
struct RuleCase {
    const char* label;
    std::string codes;
    std::string unicode;
};
inline void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.label; }

class ConversionRule : public testing::TestWithParam<RuleCase> {};

TEST_P(ConversionRule, GivesLogicalOrder) { EXPECT_EQ(glyphCodesToUnicode(GetParam().codes), GetParam().unicode); }

// Bytes are written as escapes; the control case builds its strings with explicit lengths so the
// leading NUL counts: 4 bytes in, and 6 out (NUL 1, two 2-byte characters, 1).
INSTANTIATE_TEST_SUITE_P(
    Rules, ConversionRule,
    testing::Values(
        RuleCase{"PreBaseSignAfterCluster", "wK\xAC", "\u0995\u09CD\u09B2\u09BF"},
        RuleCase{"TwoPartO", "\x87Kv", "\u0995\u09CB"},
        RuleCase{"TwoPartAu", "\x87K\x8A", "\u0995\u09CC"},
        RuleCase{"RephBeforeItsSyllable", "Phv\xA9", "\u099A\u09B0\u09CD\u09AF\u09BE"},
        RuleCase{"RephWithNoSyllableStays", " \xA9", " \u09B0\u09CD"},
        RuleCase{"HalfFormAndSecondFormShareAVirama", "\x99\xA2", "\u09A6\u09CD\u09AD"},
        RuleCase{"ExplicitHasantaShowsItself", "K&", "\u0995\u09CD\u200C"},
        RuleCase{"HasantaBeforeSecondFormIsItsVirama", "d&\xAA", "\u09AB\u09CD\u09B0"},
        RuleCase{"YaAfterRaTakesAJoiner", "i\xA8", "\u09B0\u200D\u09CD\u09AF"},
        RuleCase{"AAndAaSignAreOneLetter", "Av", "\u0986"},
        RuleCase{"LonePreBaseSign", "\x87", "\u09C7"},
        RuleCase{"PreBaseSignBeforeABlank", "w K", "\u09BF \u0995"},
        RuleCase{"LoneVowelSign", "v", "\u09BE"},
        RuleCase{"LoneHasanta", "&", "\u09CD\u200C"},
        RuleCase{"LoneSecondForm", "\xA8", "\u09CD\u09AF"},
        RuleCase{"ControlAndUndefinedBytesPassThrough", std::string("\0\x81\x8D\x7F", 4), std::string("\0\u0081\u008D\x7F", 6)},
        RuleCase{"Windows1252Readings", "\x80\x8E\x9E", "\u20AC\u017D\u017E"},
        RuleCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// Every single byte gives well-formed UTF-8 of at least one character.
TEST(GlyphToUnicode, EverySingleByteConverts) {
    for (int b = 0; b < 256; ++b) {
        const std::string out = glyphCodesToUnicode(std::string(1, static_cast<char>(b)));
        ASSERT_FALSE(out.empty()) << b;
        for (std::size_t i = 0; i < out.size();) {
            const auto lead = static_cast<unsigned char>(out[i]);
            // The length comes from the lead byte: below 0x80 one byte, 0xC0 to 0xDF two, 0xE0 and
            // up three; 0x80 to 0xBF cannot lead, so it gives 0 and fails.
            const std::size_t length = lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
            ASSERT_NE(length, 0u) << b;
            // A sequence cut off by the end of the output fails here, before its continuation
            // bytes are read.
            ASSERT_LE(i + length, out.size()) << b;
            for (std::size_t k = 1; k < length; ++k)
                ASSERT_EQ(static_cast<unsigned char>(out[i + k]) & 0xC0, 0x80) << b;
            i += length;
        }
    }
}

// The glyph font's build reads each byte's characters from fonts/bijoy-map.tsv
// (its "codepoints" column); the converter has its own table, compiled in.
// Both must read every byte alike. The one departure: a lone hasanta shows its
// virama, and the converter adds a ZWNJ after it so that no conjunct forms in
// Unicode either.
TEST(GlyphToUnicode, ReadsEveryByteAsTheGlyphFontsMapDoes) {
    std::ifstream file(DICT_GLYPH_MAP_FILE);
    ASSERT_TRUE(file) << DICT_GLYPH_MAP_FILE;
    std::string line;
    std::getline(file, line);  // the column names
    int rows = 0;
    while (std::getline(file, line)) {
        std::vector<std::string> columns;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) columns.push_back(cell);
        ASSERT_GE(columns.size(), 4u) << line;
        // Column 0 is the byte in hex; column 3 lists its code points, each after a two-character
        // prefix and separated by blanks.
        const auto byte = static_cast<char>(std::stoi(columns[0], nullptr, 16));
        std::u32string mapped;
        std::istringstream points(columns[3]);
        for (std::string point; points >> point;) mapped += static_cast<char32_t>(std::stoul(point.substr(2), nullptr, 16));
        if (byte == '&') mapped += U'\u200C';
        std::string utf8;
        for (const char32_t c : mapped) {
            // Hand-built UTF-8 of one to three bytes; U+09BE, for one, becomes E0 A6 BE.
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else if (c < 0x800) {
                utf8 += static_cast<char>(0xC0 | (c >> 6));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                utf8 += static_cast<char>(0xE0 | (c >> 12));
                utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        EXPECT_EQ(glyphCodesToUnicode(std::string(1, byte)), utf8) << columns[0];
        ++rows;
    }
    // More than 100 rows, so an empty or truncated map cannot pass unchecked.
    EXPECT_GT(rows, 100);
}
