/*
 * Pins down how numbers are turned into text and how the numeric helpers round, clamp and pack.
 * Most text tests hand pairs of actual and expected strings to ExpectTexts, chosen around the
 * points where a unit, a digit count or a rule changes. The 32-bit, 64-bit and double forms differ
 * on purpose in these tables, so a change to one must not be copied to another unchecked. Roman
 * numerals are also verified by reading every one of them back.
 */
#include <gtest/gtest.h>

#include "foundation/numbers/number_extenders.h"
#include "foundation/numbers/number_format.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using NumberTextTest = EngineTest;
using TextCases = std::vector<std::pair<std::string, std::string>>;

// The texts are computed while the list is built, so a failure shows both strings but not the
// number behind them; the remaining pairs are still checked.
void ExpectTexts(const TextCases& cases) {
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(NumberTextTest, ShortCountsAreCutOffNotRounded) {
    using Int32Extender::ToShortString;
    // The 32-bit form cuts: 1999 is 1.999k and shows 1.9k. Numbers below 1000, negatives included,
    // stay whole. The first flag asks for two decimals, the second keeps zeros at the end. The
    // 64-bit form picks its unit first and then rounds, so 999999999 stays in "m" and reads 1000m.
    ExpectTexts({{ToShortString(999), "999"},
                 {ToShortString(-5000), "-5000"},
                 {ToShortString(1050), "1k"},
                 {ToShortString(1999), "1.9k"},
                 {ToShortString(999999), "999.9k"},
                 {ToShortString(1000000), "1m"},
                 {ToShortString(2147483647), "2147.4m"},
                 {ToShortString(1000, false, true), "1.0k"},
                 {ToShortString(12345, true), "12.34k"},
                 {ToShortString(1000, true, true), "1.00k"},
                 {Int64Extender::ToShortString(999999999), "1000m"},
                 {Int64Extender::ToShortString(999999999999), "1000M"},
                 {Int64Extender::ToShortString(1234567890, true), "1.23M"},
                 {Int64Extender::ToShortString(1000000000000), "1B"}});
}

TEST_F(NumberTextTest, LargeDoublesRunThroughTheAlphabetThenTurnScientific) {
    using DoubleExtender::ToShortString;
    // Below 1000 and for negatives the whole number is rounded and grouped. Letter pairs start
    // with "aa" at 1e15 and advance every three powers of ten, so 1e90 is 75 / 3 = 25 steps
    // further, at "az". In scientific form rounding can carry into the exponent, as with 9.99e95.
    ExpectTexts({{ToShortString(999.5), "1,000"},
                 {ToShortString(-1234.5), "-1,235"},
                 {ToShortString(1999), "1.9K"},
                 {ToShortString(1000, 1, true), "1.0K"},
                 {ToShortString(1e15), "1aa"},
                 {ToShortString(2.5e90), "2.5az"},
                 {ToShortString(1.5e95), "1.5E+095"},
                 {ToShortString(9.99e95), "1.0E+096"},
                 {ToShortString(std::nan("")), "NaN"}});
}

TEST_F(NumberTextTest, SizesStepBy1024) {
    using Int64Extender::ToSizeString;
    // 1500000 / 1048576 is about 1.4305, yet 5 requested decimals give 1.43, so two is the limit.
    // Negatives stay in bytes, and TB is the largest unit: 3 shifted by 50 bits is 3 * 1024 TB.
    ExpectTexts({{ToSizeString(0), "0 B"},
                 {ToSizeString(1023), "1023 B"},
                 {ToSizeString(-2048), "-2048 B"},
                 {ToSizeString(1536, 2, true), "1.50 KB"},
                 {ToSizeString(2560, 0), "3 KB"},
                 {ToSizeString(1500000, 5), "1.43 MB"},
                 {ToSizeString(std::int64_t{3} << 50), "3072 TB"}});
}

TEST_F(NumberTextTest, HalvesRoundAwayFromZero) {
    const NumberFormat& format = NumberFormat::Invariant();
    // The double nearest to 1.005 lies slightly below it, so rounding its exact binary value would
    // give 1.00; the decimal digits count instead. A result of zero loses its minus sign, and a
    // carry may lengthen the number, from -99.995 to -100.
    ExpectTexts({{format.Fixed(0.125, 2, false), "0.13"},
                 {format.Fixed(1.005, 2, false), "1.01"},
                 {format.Fixed(0.05, 1, false), "0.1"},
                 {format.Fixed(0.005, 1, true), "0.0"},
                 {format.Fixed(-0.4, 0, false), "0"},
                 {format.Fixed(-99.995, 2, false), "-100"},
                 {DoubleExtender::ToSpacedString(1234566.5), "1 234 567"}});
}

TEST_F(NumberTextTest, WritesGroupsNumeralsAndCachedTexts) {
    // INT64_MIN has no positive counterpart, so negating it before grouping would overflow.
    // Numerals exist for 1 to 3999 and are empty outside that range. The cached texts clamp their
    // number to 0 through 9999.
    ExpectTexts({{Int32Extender::ToSpaceCurrency(999), "999"},
                 {Int32Extender::ToSpaceCurrency(-1234), "-1 234"},
                 {Int64Extender::ToCommaCurrency(INT64_MIN), "-9,223,372,036,854,775,808"},
                 {Int32Extender::ToRomanString(0), ""},
                 {Int32Extender::ToRomanString(-5), ""},
                 {Int32Extender::ToRomanString(4), "IV"},
                 {Int32Extender::ToRomanString(1994), "MCMXCIV"},
                 {Int32Extender::ToRomanString(3888), "MMMDCCCLXXXVIII"},
                 {Int64Extender::ToRomanString(3999), "MMMCMXCIX"},
                 {Int32Extender::ToRomanString(4000), ""},
                 {DoubleExtender::ToRomanString(12.7), "XII"},
                 {Int32Extender::ToStringNoAlloc(-1), "0"},
                 {DoubleExtender::ToStringNoAlloc(1e30), "9999"}});
}

/// Reads a numeral by the subtractive rule: a letter worth less than the next one is taken away.
int RomanValue(const std::string& text) {
    const auto worth = [](char letter) {
        switch (letter) {
            case 'I':
                return 1;
            case 'V':
                return 5;
            case 'X':
                return 10;
            case 'L':
                return 50;
            case 'C':
                return 100;
            case 'D':
                return 500;
            case 'M':
                return 1000;
            default:
                // A single unknown letter shifts the total by 100000 one way or the other, far
                // from any number under test.
                return -100000;
        }
    };
    int total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int value = worth(text[i]);
        // XIV reads as 10 - 1 + 5 = 14. The length check comes first, so the last letter has no
        // successor to look at and is added.
        total += i + 1 < text.size() && value < worth(text[i + 1]) ? -value : value;
    }
    return total;
}

TEST_F(NumberTextTest, EveryNumeralReadsBackAsItsNumber) {
    for (int value = 1; value <= 3999; ++value) {
        const std::string text = Int32Extender::ToRomanString(value);
        // RomanValue would also accept IIII as 4 or VV as 10, so a matching value does not prove
        // the spelling; the search below does.
        ASSERT_EQ(RomanValue(text), value) << text;
        // No letter repeats four times: 4 is IV, never IIII.
        for (const char* tooLong : {"IIII", "XXXX", "CCCC", "MMMM", "VV", "LL", "DD"}) {
            ASSERT_EQ(text.find(tooLong), std::string::npos) << value << " is " << text;
        }
    }
}

TEST(NumberTest, CrossedBoundsFavourTheMinimum) {
    // The minimum is tested first: 5 is below 10 and becomes 10. 15 passes that test and is then
    // cut to the maximum, 0. NaN fails both comparisons and comes back as it is.
    EXPECT_EQ(Range(5, 10, 0), 10);
    EXPECT_EQ(Range(15, 10, 0), 0);
    EXPECT_TRUE(std::isnan(Range(std::nanf(""), 0, 1)));
    // The integer range leaves out its upper end, the float range includes it.
    EXPECT_FALSE(InRange(5, 0, 5));
    EXPECT_TRUE(InRange(5.0f, 0, 5));
}

TEST(NumberTest, FloatsRoundHalvesToEvenAndIntegersAwayFromZero) {
    EXPECT_EQ(SingleExtender::Round(-2.5f), -2.0f);
    // 12.5 / 5 is 2.5, which goes to the even 2 for floats. For integers 25 / 10 goes up to 3.
    EXPECT_EQ(FloatExtender::GetClosestMultiple(12.5f, 5.0f), 10.0f);
    EXPECT_EQ(Int32Extender::GetClosestMultiple(25, 10), 30);
    EXPECT_EQ(Int32Extender::GetClosestMultiple(-15, 10), -20);
    EXPECT_EQ(Int32Extender::GetClosestMultiple(7, 0), 0);
    // The nearest multiple, 2147483650, does not fit into 32 bits.
    EXPECT_ANY_THROW(Int32Extender::GetClosestMultiple(INT32_MAX, 10));
}

TEST(NumberTest, PackingKeepsBothSigns) {
    int i = 0;
    float f = 0.0f;
    // Both halves are negative because a sign bit spreading from one half while widening to 64
    // bits would spoil the other.
    LongExtender::Unpack(LongExtender::Pack(-7, -1.5f), i, f);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(f, -1.5f);
}

}  // namespace
}  // namespace switchback
