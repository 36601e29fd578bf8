/*
 * Turns numbers into short, grouped, Roman and cached texts, rounds them to multiples, and packs
 * an int and a float into one 64-bit value. Short texts divide by the largest unit that fits and
 * truncate what is left, along two separate paths: integers use a small table of units, doubles a
 * long row of powers of a thousand. Both tables are binary searched and must stay in ascending
 * order. Roman and cached texts of doubles are clamped to a whole number first and then made by
 * the integer versions.
 */
#include "foundation/numbers/number_extenders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/scalar.h"
#include "foundation/numbers/number_format.h"

namespace switchback {
namespace {

constexpr int Thousand = 1000;
// The thousands row of the numerals ends at "MMM", so 3999 is the largest number they can spell.
constexpr int HighestRoman = 3999;
constexpr int HighestCachedText = 9999;
constexpr double BytesPerStep = 1024.0;

constexpr std::array<std::string_view, 5> SizeSuffixes{"B", "KB", "MB", "GB", "TB"};

/// A row for each decimal place, from the units up.
constexpr std::array<std::array<std::string_view, 10>, 4> Numerals{{
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM"},
}};

struct CountUnit {
    std::int64_t size;
    const char* suffix;
};

constexpr std::array<CountUnit, 4> CountUnits{{
    {1'000, "k"},
    {1'000'000, "m"},
    {1'000'000'000, "M"},
    {1'000'000'000'000, "B"},
}};
// An int stops at the "m" unit, so its largest value reads "2147.4m" rather than moving on to "M".
constexpr std::size_t Int32UnitCount = 2;

constexpr std::array<const char*, 4> NamedUnits{"K", "M", "B", "T"};

/// Literals rather than repeated products, which drift past 10^22.
constexpr std::array<double, 31> PowersOfThousand{1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33,
                                                  1e36, 1e39, 1e42, 1e45, 1e48, 1e51, 1e54, 1e57, 1e60, 1e63, 1e66,
                                                  1e69, 1e72, 1e75, 1e78, 1e81, 1e84, 1e87, 1e90, 1e93};

/// Writes a count of a thousand or more in the largest of `units` that fits.
std::string ShortCount(std::int64_t value, std::span<const CountUnit> units, bool twoDigits, bool forceDecimals) {
    // The search finds the first unit larger than the value, and the one before it fits; exactly
    // 1000 already takes "k". Below 1000 there would be no unit before it, so callers must handle
    // such values themselves.
    const CountUnit& unit = *std::prev(std::ranges::upper_bound(units, value, {}, &CountUnit::size));
    const int stepsPerUnit = twoDigits ? 100 : 10;
    // A step is the smallest amount still shown. For 1999 with one decimal it is 100, giving 19
    // whole steps and "1.9k"; with two decimals it is 10, giving 199 steps and "1.99k".
    const std::int64_t step = unit.size / stepsPerUnit;
    // Single precision, so 999999999 reads "1000m".
    const float steps = std::trunc(static_cast<float>(value) / static_cast<float>(step));
    const double amount = static_cast<double>(steps) / stepsPerUnit;
    return NumberFormat::Invariant().Fixed(amount, twoDigits ? 2 : 1, forceDecimals) + unit.suffix;
}

std::string LargeUnitName(std::size_t index) {
    if (index < NamedUnits.size()) {
        return NamedUnits.at(index);
    }
    // Index 4, for 1e15, gives "aa" and index 29 gives "az". The last power in the table serves as
    // a limit only, so index 30 does not occur.
    return {'a', static_cast<char>('a' + (index - NamedUnits.size()))};
}

double Truncate(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Scaling can overflow for huge values, and infinity and NaN have nothing to cut; all of these
    // come back unchanged.
    return std::isfinite(scaled) ? std::trunc(scaled) / scale : value;
}

template <std::signed_integral T>
T NearestMultiple(T value, T multiple) {
    // Avoids dividing by zero.
    if (multiple == 0) {
        return 0;
    }
    const double count = std::round(static_cast<double>(value) / static_cast<double>(multiple));
    // Rounding up can carry the product past the type's range, hence the checked multiplication:
    // 2147483647 to a multiple of 1300000000 rounds to 2 of them, or 2600000000, too much for an
    // int.
    return CheckedMultiply(TruncateToInt<T>(count), multiple);
}

const NumberFormat& SpaceCurrencyCultureInfo() {
    static const NumberFormat format{.GroupSeparator = " "};
    return format;
}

const std::vector<std::string>& String9999() {
    // Built at the first call and never changed afterwards, so references into it stay valid. The
    // index of a text is its number.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (int i = 0; i <= HighestCachedText; ++i) {
            made.push_back(std::to_string(i));
        }
        return made;
    }();
    return texts;
}

/// The whole part of `value` within 0..`highest`; 0 for NaN.
std::int64_t WholePart(double value, int highest) {
    // Range lets NaN through, so it is the conversion that turns it into 0. Clamping first keeps
    // huge values and infinities within the range.
    return SaturateToInt(Range(value, 0, highest));
}

}  // namespace

namespace Int64Extender {

std::int64_t RoundToNearest(std::int64_t value, std::int64_t nearest) {
    return NearestMultiple(value, nearest);
}

std::string ToShortString(std::int64_t value, bool twoDigits, bool forceDecimals) {
    // Negative values end here too, so they are written in full however large they are.
    if (value < Thousand) {
        return NumberFormat::Invariant().Plain(value);
    }
    return ShortCount(value, CountUnits, twoDigits, forceDecimals);
}

std::string ToSizeString(std::int64_t value, int decimals, bool forceDecimals) {
    auto amount = static_cast<double>(value);
    std::size_t unit = 0;
    // Stops at the last suffix, so larger amounts stay in TB. 1500000 is divided twice, to about
    // 1.43, and takes "MB"; a negative count is not divided at all.
    for (; amount >= BytesPerStep && unit + 1 < SizeSuffixes.size(); ++unit) {
        amount /= BytesPerStep;
    }
    return NumberFormat::Device().Fixed(amount, Range(decimals, 0, 2), forceDecimals) + " " +
           std::string(SizeSuffixes.at(unit));
}

std::string ToSpaceCurrency(std::int64_t value) {
    return SpaceCurrencyCultureInfo().Grouped(value);
}

std::string ToCommaCurrency(std::int64_t value) {
    return NumberFormat::Invariant().Grouped(value);
}

std::string ToRomanString(std::int64_t value) {
    std::string text;
    if (value > HighestRoman) {
        return text;
    }
    // Works from the last digit and puts each numeral in front: 1994 grows from "IV" through
    // "XCIV" and "CMXCIV" to "MCMXCIV". Zero and negative values skip the loop and give an empty
    // text.
    for (std::size_t place = 0; value > 0; ++place, value /= 10) {
        text.insert(0, Numerals.at(place).at(static_cast<std::size_t>(value % 10)));
    }
    return text;
}

const std::string& ToStringNoAlloc(std::int64_t value) {
    // The clamp keeps the index inside the table: -5 gives "0" and 12345 gives "9999".
    return String9999()[static_cast<std::size_t>(Range(value, 0, HighestCachedText))];
}

}  // namespace Int64Extender

namespace Int32Extender {

int GetClosestMultiple(int value, int multiple) {
    return NearestMultiple(value, multiple);
}

std::string ToShortString(int value, bool twoDigits, bool forceDecimals) {
    if (value < 0) {
        return NumberFormat::Device().Plain(value);
    }
    if (value < Thousand) {
        return std::to_string(value);
    }
    return ShortCount(value, std::span(CountUnits).first(Int32UnitCount), twoDigits, forceDecimals);
}

}  // namespace Int32Extender

namespace SingleExtender {

float DefaultIfNaN(float value) {
    return std::isnan(value) ? 0.0f : value;
}

float Round(float value, float precision) {
    // Halves follow the current rounding mode, by default to the even count: 1.25 at a precision
    // of 0.5 is 2.5 steps, which becomes 2 and gives 1. The precision must not be 0, which would
    // yield NaN.
    return std::nearbyint(value / precision) * precision;
}

float Ceil(float value, float precision) {
    return std::ceil(value / precision) * precision;
}

float Floor(float value, float precision) {
    return std::floor(value / precision) * precision;
}

}  // namespace SingleExtender

float FloatExtender::GetClosestMultiple(float value, float multiple) {
    return SingleExtender::Round(value, multiple);
}

namespace DoubleExtender {

std::string ToShortString(double value, int decimals, bool forceDecimals) {
    const NumberFormat& format = NumberFormat::Invariant();
    if (value < Thousand) {
        // Unless decimals are forced, values below a thousand, negative ones included, are shown
        // as whole numbers.
        return format.Grouped(value, forceDecimals ? decimals : 0);
    }
    const auto limit = std::ranges::upper_bound(PowersOfThousand, value);
    // No power exceeds the value: it is 1e93 or more, infinite or NaN, and has no unit name.
    if (limit == PowersOfThousand.end()) {
        return format.Scientific(Truncate(value, decimals), decimals);
    }
    // The unit is the power just before the limit. For 2500000 the limit is 1e9 at index 2, so the
    // unit is index 1, "M", and the amount 2.5.
    const auto unit = static_cast<std::size_t>(limit - PowersOfThousand.begin() - 1);
    // Cut before formatting, so that with one decimal 999.96 of a unit stays 999.9 instead of
    // being rounded to 1000.
    const double amount = Truncate(value / PowersOfThousand.at(unit), decimals);
    return (forceDecimals ? format.Grouped(amount, decimals) : format.Fixed(amount, decimals, false)) +
           LargeUnitName(unit);
}

std::string ToSpacedString(double value) {
    return SpaceCurrencyCultureInfo().Grouped(value, 0);
}

std::string ToRomanString(double value) {
    // Clamped to one above the highest numeral, so that a larger value stays out of range and
    // gives an empty text instead of reading as 3999.
    return Int64Extender::ToRomanString(WholePart(value, HighestRoman + 1));
}

const std::string& ToStringNoAlloc(double value) {
    return Int64Extender::ToStringNoAlloc(WholePart(value, HighestCachedText));
}

}  // namespace DoubleExtender

namespace LongExtender {

std::int64_t Pack(int i, float f) {
    const std::uint64_t high = static_cast<std::uint32_t>(i);
    // The float's bits are widened as unsigned, so a negative float does not spill into the high
    // half. Packing 1 and 1.0f gives 0x000000013F800000.
    return static_cast<std::int64_t>(high << 32U | std::bit_cast<std::uint32_t>(f));
}

void Unpack(std::int64_t packedValue, int& i, float& f) {
    // The shift keeps the sign, so a negative int comes back as it was; the cast below keeps just
    // the low 32 bits.
    i = static_cast<int>(packedValue >> 32);
    f = std::bit_cast<float>(static_cast<std::uint32_t>(packedValue));
}

}  // namespace LongExtender

}  // namespace switchback
