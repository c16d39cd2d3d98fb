/*
 * Checks selectionLookup against the word table. Each position from 0 to 65 must give that row's
 * meaning and origin. Positions outside that range, out to the int extremes, must give both
 * strings empty rather than an error.
 */
#include "core/SelectionLookup.h"
#include "core/WordTable.h"

#include <gtest/gtest.h>

#include <limits>

using namespace core;

class LookupOutsideTable : public testing::TestWithParam<int> {};

TEST_P(LookupOutsideTable, GivesEmptyMeaningAndOrigin) {
    const Displays d = selectionLookup(GetParam());
    EXPECT_TRUE(d.meaning.empty());
    EXPECT_TRUE(d.origin.empty());
}

// Both neighbours of the range 0..65, plus the two int extremes.
INSTANTIATE_TEST_SUITE_P(Positions, LookupOutsideTable,
                         testing::Values(-1, -2, std::numeric_limits<int>::min(), 66, 67,
                                         std::numeric_limits<int>::max()));

// Compares against WordTable's own meaning and origin accessors, so any row where the lookup and
// the table disagree fails with p printed.
TEST(SelectionLookup, EveryRowGivesItsOwnEntry) {
    for (int p = 0; p <= 65; ++p) {
        const Displays d = selectionLookup(p);
        EXPECT_EQ(d.meaning, meaning(p)) << p;
        EXPECT_EQ(d.origin, origin(p)) << p;
    }
}

TEST(SelectionLookup, FirstAndLastRows) {
    EXPECT_EQ(selectionLookup(0).meaning, "A\x87K\xAC\x87k: webv cwik\xD6\x87g");
    EXPECT_EQ(selectionLookup(0).origin, "Phv\xA9" "c` Gi e\xA8vKiY");
    EXPECT_EQ(selectionLookup(65).meaning, "Rvg");
    EXPECT_EQ(selectionLookup(65).origin, "c\xD6vfvAv \x86_\x87K");
}

TEST(SelectionLookup, RowsOneAndTwoShareTheirEntry) {
    EXPECT_EQ(selectionLookup(1).meaning, selectionLookup(2).meaning);
    EXPECT_EQ(selectionLookup(1).origin, selectionLookup(2).origin);
}
