/*
 * Writes numbers as text from decimal digits instead of binary arithmetic, so that rounding and
 * grouping work on the digits a reader sees. A double becomes a `Digits`, which `Split` rounds and
 * cuts into sign, whole part and fraction; `WithGroups` and `Join` then add the marks of the
 * format. Integers enter the same path without `Digits`, and so without rounding. NaN and the
 * infinities have no such digits, so the floating-point methods turn them away before anything
 * else.
 */
#include "foundation/numbers/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"

namespace switchback {
namespace {

// A decimal number this long survives the trip through a double, while longer output shows binary
// noise: 1.005 would read 1.00499999999999989 and round down.
constexpr int SignificantDigits = 15;
constexpr std::size_t GroupSize = 3;

/// A magnitude as decimal digits: 0.d1d2d3... times ten to the power of `exponent`.
class Digits {
public:
    explicit Digits(double value) {
        const std::string text = fmt::format("{:.{}e}", std::fabs(value), SignificantDigits - 1);
        const std::size_t exponentAt = text.find('e');
        // Drops the point: 1234.5 is printed as 1.23450000000000e+03 and gives the digits 12345
        // with ten zeros and, as the point moves before the first digit, the exponent 4.
        _digits = text.front() + text.substr(2, exponentAt - 2);
        _exponent = std::stoi(text.substr(exponentAt + 1)) + 1;
    }

    int Exponent() const { return _exponent; }
    // Also true when rounding has left no digits at all.
    bool IsZero() const { return _digits.find_first_not_of('0') == std::string::npos; }

    /// Keeps the first `count` digits, rounding a half upwards.
    void Round(int count) {
        // Digits beyond the stored ones count as zeros, so there is nothing to round.
        if (count >= std::ssize(_digits)) {
            return;
        }
        // Has to be read before the resize cuts this digit off. A negative `count` reads a leading
        // zero and so never rounds up.
        const bool roundsUp = At(count) >= '5';
        _digits.resize(static_cast<std::size_t>(std::max(count, 0)));
        if (!roundsUp) {
            return;
        }
        // Nines that overflow are dropped, not set to zero, because `At` supplies zeros past the
        // end: 199 becomes 2, read as 200.
        while (!_digits.empty() && _digits.back() == '9') {
            _digits.pop_back();
        }
        // The carry ran past the first digit: 0.996 to two decimals leaves 99, then nothing, then
        // 1 with the exponent raised from 0 to 1, which is 1.00.
        if (_digits.empty()) {
            _digits = "1";
            ++_exponent;
        } else {
            ++_digits.back();
        }
    }

    /// `count` digits from position `first` on, with zeros on either side of the significant ones.
    std::string Slice(int first, int count) const {
        std::string slice;
        for (int i = 0; i < count; ++i) {
            slice += At(first + i);
        }
        return slice;
    }

private:
    char At(int position) const {
        return position >= 0 && position < std::ssize(_digits) ? _digits[static_cast<std::size_t>(position)] : '0';
    }

    std::string _digits;
    int _exponent = 0;
};

struct DecimalText {
    bool isNegative = false;
    std::string whole;
    std::string fraction;
};

DecimalText Split(double value, int decimals) {
    decimals = std::max(decimals, 0);
    Digits digits(value);
    // The whole part takes up `Exponent()` digits, so the cut falls `decimals` after it. For 0.004
    // and two decimals that is -2 + 2 = 0 digits, and the result is zero.
    digits.Round(digits.Exponent() + decimals);
    // Tested after rounding, so that -0.004 with two decimals gives "0.00" without a minus sign.
    // The exponent is likewise read again, since a carry may have raised it.
    return {.isNegative = value < 0 && !digits.IsZero(),
            .whole = digits.Exponent() > 0 ? digits.Slice(0, digits.Exponent()) : "0",
            .fraction = digits.Slice(digits.Exponent(), decimals)};
}

DecimalText Split(std::int64_t value) {
    // The sign is cut from the text instead of negating the value, which would overflow for the
    // smallest 64-bit integer.
    const std::string text = std::to_string(value);
    return {.isNegative = value < 0, .whole = text.substr(value < 0 ? 1 : 0), .fraction = {}};
}

DecimalText WithGroups(DecimalText text, const NumberFormat& format) {
    // Goes from right to left, so an insertion never shifts the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. The strict comparison keeps a separator from the front
    // of 123.
    for (std::size_t end = text.whole.size(); end > GroupSize; end -= GroupSize) {
        text.whole.insert(end - GroupSize, format.GroupSeparator);
    }
    return text;
}

std::string Join(const DecimalText& text, const NumberFormat& format) {
    const std::string whole = text.isNegative ? format.MinusSign + text.whole : text.whole;
    return text.fraction.empty() ? whole : whole + format.DecimalSeparator + text.fraction;
}

std::string NonFiniteText(double value, const NumberFormat& format) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? format.MinusSign + "Infinity" : "Infinity";
}

}  // namespace

const NumberFormat& NumberFormat::Invariant() {
    static const NumberFormat format;
    return format;
}

NumberFormat NumberFormat::Device() {
    // Read anew on each call, so a changed locale shows up in the next format fetched, not in one
    // already held.
    const Locale& locale = CurrentDevice().locale;
    return {locale.decimalSeparator, locale.groupSeparator, locale.minusSign};
}

std::string NumberFormat::Plain(std::int64_t value) const {
    return Join(Split(value), *this);
}

std::string NumberFormat::Grouped(std::int64_t value) const {
    return Join(WithGroups(Split(value), *this), *this);
}

std::string NumberFormat::Grouped(double value, int decimals) const {
    if (!std::isfinite(value)) {
        return NonFiniteText(value, *this);
    }
    return Join(WithGroups(Split(value, decimals), *this), *this);
}

std::string NumberFormat::Fixed(double value, int decimals, bool forceDecimals) const {
    if (!std::isfinite(value)) {
        return NonFiniteText(value, *this);
    }
    DecimalText text = Split(value, decimals);
    // Once the fraction is empty `Join` leaves out the separator too, so 3.00 becomes "3".
    while (!forceDecimals && text.fraction.ends_with('0')) {
        text.fraction.pop_back();
    }
    return Join(text, *this);
}

std::string NumberFormat::Scientific(double value, int decimals) const {
    if (!std::isfinite(value)) {
        return NonFiniteText(value, *this);
    }
    decimals = std::max(decimals, 0);
    Digits digits(value);
    // One digit stands before the point. The exponent may only be read after this step: 9.96 with
    // one decimal carries to 1.0E+001.
    digits.Round(decimals + 1);
    const DecimalText mantissa{value < 0, digits.Slice(0, 1), digits.Slice(1, decimals)};
    return fmt::format("{}E{:+04}", Join(mantissa, *this), digits.Exponent() - 1);
}

std::string NumberFormat::Shortest(float value) const {
    if (!std::isfinite(value)) {
        return NonFiniteText(static_cast<double>(value), *this);
    }
    // The argument stays a float: widened to double, 0.1 would show the digits of its binary
    // error.
    std::string text = fmt::format("{}", std::fabs(value));
    std::ranges::replace(text, 'e', 'E');
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, DecimalSeparator);
    }
    return value < 0 ? MinusSign + text : text;
}

}  // namespace switchback
