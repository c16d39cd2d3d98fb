/*
 * Checks the prefix search over the word table's headwords and the byte-by-byte case folding
 * beneath it. HeadwordRows copies the headwords in table order, so each expected row is a position
 * in that table, and -1 means no headword begins with the text. CaseFolding tries each listed byte
 * against all 256 bytes.
 */
#include "core/PrefixSearch.h"
#include "core/WordTable.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using namespace core;

namespace {
std::vector<std::string> HeadwordRows() {
    std::vector<std::string> rows;
    for (std::size_t p = 0; p < entryCount(); ++p) rows.emplace_back(headword(p));
    return rows;
}
}  // namespace

struct SearchCase {
    const char* label;
    std::string text;
    int row;
};
inline void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.label; }

class HeadwordSearch : public testing::TestWithParam<SearchCase> {};

// The answer is the first row from the top that matches, not the closest one: "Kj" and "Zz" find
// earlier, longer headwords.
TEST_P(HeadwordSearch, FindsTheFirstRowFromTheTop) {
    const auto rows = HeadwordRows();
    EXPECT_EQ(findFirstPrefix(rows, GetParam().text), GetParam().row);
}

// "Wvm" with and without its trailing blank finds the same row, and an empty text matches nothing
// rather than row 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, HeadwordSearch,
    testing::Values(
        SearchCase{"UpperA", "A", 0}, SearchCase{"LowerA", "a", 0},
        SearchCase{"LowerDFindsDBGBeforeDwo", "d", 6},
        SearchCase{"UpperGFindsgiYAAbv", "G", 25},
        SearchCase{"K", "K", 8},
        SearchCase{"KjFindsEarlierLongerHeadword", "Kj", 9},
        SearchCase{"ZzFindsEarlierLongerHeadword", "Zz", 47},
        SearchCase{"WvmWithoutBlank", "Wvm", 45}, SearchCase{"WvmWithBlank", "Wvm ", 45},
        SearchCase{"NoHeadwordBeginsWithE", "e", -1},
        SearchCase{"ExtendedPastTheMatch", "Kjz", -1},
        SearchCase{"WholeHeadword", "AwK\x87j\x87mu", 0},
        SearchCase{"LongerThanEveryRow", std::string(1000, 'A'), -1},
        SearchCase{"BytePrefix87", "\x87", 10},
        SearchCase{"EmptyTextMatchesNothing", "", -1}),
    [](const auto& info) { return std::string(info.param.label); });

// A byte and its case partner (the byte itself when it has none).
struct CasePair {
    // The byte under test and the one other byte it must fold to.
    unsigned char byte, partner;
};
inline void PrintTo(const CasePair& c, std::ostream* out) { *out << "byte " << int(c.byte); }

class CaseFolding : public testing::TestWithParam<CasePair> {};

TEST_P(CaseFolding, ByteMatchesItselfAndItsCasePartnerOnly) {
    const std::string byte(1, static_cast<char>(GetParam().byte));
    // Any other byte that also matched would fail here, so a fold that joins too many bytes is
    // caught.
    for (int other = 0; other < 256; ++other) {
        const bool expected = other == GetParam().byte || other == GetParam().partner;
        EXPECT_EQ(startsWithFolded(byte, std::string(1, static_cast<char>(other))), expected) << "against " << other;
    }
}

// Besides ASCII letters the pairs cover the bytes beside them, bytes above 0x7F with partners in
// the 0x8x/0x9x range and across 0x9F/0xFF, and bytes with no partner at all.
INSTANTIATE_TEST_SUITE_P(
    Bytes, CaseFolding,
    testing::Values(CasePair{'A', 'a'}, CasePair{'Z', 'z'}, CasePair{'a', 'A'},
                    CasePair{'@', '@'}, CasePair{'[', '['}, CasePair{'`', '`'},
                    CasePair{0xC0, 0xE0}, CasePair{0xC6, 0xE6}, CasePair{0xDE, 0xFE},
                    CasePair{0xD7, 0xD7},   // multiplication sign has no pair
                    CasePair{0xF7, 0xF7},   // nor the division sign
                    CasePair{0xDF, 0xDF},   // sharp s has no upper-case byte
                    CasePair{0x8A, 0x9A}, CasePair{0x8C, 0x9C}, CasePair{0x8E, 0x9E},
                    CasePair{0x9F, 0xFF}, CasePair{0xFF, 0x9F},
                    CasePair{0x87, 0x87}, CasePair{0xAD, 0xAD}, CasePair{0x00, 0x00}),
    [](const auto& info) { return "Byte" + std::to_string(info.param.byte); });

// "\xC6Y" matches row 1 because both bytes fold: 0xC6 to 0xE6 and 'Y' to 'y'; 0xF7 has no partner,
// so it matches no row.
TEST(PrefixSearch, AccentedLettersMatchTheirOtherCase) {
    const std::vector<std::string> rows{"x", "\xE6y"};
    EXPECT_EQ(findFirstPrefix(rows, "\xC6"), 1);
    EXPECT_EQ(findFirstPrefix(rows, "\xC6Y"), 1);
    EXPECT_EQ(findFirstPrefix(rows, "\xF7"), -1);
}

// With no rows the search answers -1, as it does when no row matches.
TEST(PrefixSearch, EmptyListAnswersMinusOne) {
    EXPECT_EQ(findFirstPrefix(std::vector<std::string>{}, "A"), -1);
}
