/*
 * Feeds typed text to the shared headword search, which HeadwordSearch fills once with the word
 * table's headwords in table order, and checks the row it finds and what selectionLookup then
 * shows for that row. A row of -1 means no match and must leave meaning and origin empty. A second
 * test compares each word-table string with a UTF-8 reference file, after turning the file's text
 * back into bytes with glyphBytes.
 */
#include "platform/ListSearch.h"

#include "HeadwordSearch.h"

#include "core/SelectionLookup.h"
#include "core/WordTable.h"
#include "platform/GlyphText.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using platform::glyphText;
using testing_support::HeadwordSearch;

struct KeystrokeCase {
    const char* label;
    QString text;
    int row;
};
inline void PrintTo(const KeystrokeCase& c, std::ostream* out) { *out << c.label; }

class Keystroke : public testing::TestWithParam<KeystrokeCase> {};

TEST_P(Keystroke, SelectsTheRowAndShowsItsEntry) {
    const int row = HeadwordSearch().find(GetParam().text);
    EXPECT_EQ(row, GetParam().row);
    const core::Displays displays = core::selectionLookup(row);
    if (GetParam().row < 0) {
        EXPECT_TRUE(displays.meaning.empty());
        EXPECT_TRUE(displays.origin.empty());
    } else {
        EXPECT_EQ(displays.meaning, core::meaning(GetParam().row));
        EXPECT_EQ(displays.origin, core::origin(GetParam().row));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Keystroke,
    testing::Values(
        KeystrokeCase{"K", "K", 8}, KeystrokeCase{"LowerA", "a", 0},
        KeystrokeCase{"GlyphCodeE2021", glyphText("\x87K"), 10},
        KeystrokeCase{"TrailingBlank", "Wvm ", 45},
        KeystrokeCase{"NoMatch", "e", -1}, KeystrokeCase{"Empty", "", -1},
        KeystrokeCase{"UnicodeBengali", QString::fromUtf8("\u0985"), 0},
        KeystrokeCase{"ValidThenEmoji", QString::fromUtf8("A\U0001F600"), -1},
        KeystrokeCase{"HugePaste", QString(100000, QChar(u'A')), -1},
        KeystrokeCase{"NulCharacter", QString(QChar(0)), -1}),
    [](const auto& info) { return std::string(info.param.label); });

// The word table agrees with the reference list of its strings (that list
// drops trailing blanks, so they are compared without them).
TEST(WordTableReference, EveryStringMatchesTheReference) {
    QFile file(QStringLiteral(DICT_TEST_DATA_DIR "/word-table-unicode.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Empty lines are skipped, so a final newline adds no row; the loop below starts at 1 to pass
    // over the header line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    int compared = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cols = lines[i].split(u'\t');
        // Columns are position, kind and text, plus a fourth column that is not read.
        ASSERT_EQ(cols.size(), 4) << i;
        const int position = cols[0].toInt();
        const auto bytes = platform::glyphBytes(cols[2]);
        ASSERT_TRUE(bytes.has_value()) << i;
        // Any kind other than headword or meaning is read as origin.
        std::string_view ours = cols[1] == u"headword" ? core::headword(position)
                                : cols[1] == u"meaning" ? core::meaning(position)
                                                        : core::origin(position);
        while (ours.ends_with(' ')) ours.remove_suffix(1);
        EXPECT_EQ(ours, *bytes) << position << ' ' << cols[1].toStdString();
        ++compared;
    }
    // 198 is 66 entries times three strings each.
    EXPECT_EQ(compared, 198);
}
