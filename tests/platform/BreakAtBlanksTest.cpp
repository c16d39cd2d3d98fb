// Where a label's text breaks into lines, with every character one unit
// wide: the rule alone, apart from any font.
#include "platform/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each expected line is a run given as a start and an end offset into the text, end exclusive; a
// blank at a break belongs to neither line, so "ab cd" at width 4 gives {0,2} and {3,5}.
struct BreakCase {
    const char* name;
    const char* text;
    qreal width;
    std::vector<platform::Run> lines;
};
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class BreakAtBlanks : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakAtBlanks, BreaksOnlyWhereALineWouldOverflow) {
    const QString text = QString::fromLatin1(GetParam().text);
    // The width of characters from to to is their count, so the line width is a number of
    // characters.
    const auto advance = [](qsizetype from, qsizetype to) { return static_cast<qreal>(to - from); };
    EXPECT_EQ(platform::breakAtBlanks(text, GetParam().width, advance), GetParam().lines);
}

// A word wider than the line gets a line of its own and is never split; a blank left after a full
// line gives the empty run {5,5}; of two blanks at a break, the first stays on the line and the
// second is dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakAtBlanks,
    testing::Values(BreakCase{"empty", "", 10, {}},
                    BreakCase{"fits", "ab cd", 5, {{0, 5}}},
                    BreakCase{"breaks_at_the_blank", "ab cd", 4, {{0, 2}, {3, 5}}},
                    BreakCase{"a_wide_word_alone", "abcdef gh", 3, {{0, 6}, {7, 9}}},
                    BreakCase{"a_wide_word_after_a_line", "ab cdefgh ij", 4, {{0, 2}, {3, 9}, {10, 12}}},
                    BreakCase{"no_break_inside_marks", "a-b/c...d e", 9, {{0, 9}, {10, 11}}},
                    BreakCase{"a_leading_blank_kept", " ab", 3, {{0, 3}}},
                    BreakCase{"a_blank_left_at_the_end", "abcd ", 4, {{0, 4}, {5, 5}}},
                    BreakCase{"two_blanks_one_kept", "ab  cd", 3, {{0, 3}, {4, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
