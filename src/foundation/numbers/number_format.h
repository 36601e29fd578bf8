#pragma once

#include <cstdint>
#include <string>

namespace switchback {

/// The marks with which numbers are written. Halves round away from zero, judged on the first 15 significant digits,
/// so that 1.005 gives 1.01 although the nearest double lies just below it.
struct NumberFormat {
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string MinusSign = "-";

    /// The same on every device.
    static const NumberFormat& Invariant();
    /// The format of the user's language.
    static NumberFormat Device();

    /// "-1234"
    std::string Plain(std::int64_t value) const;
    /// "-1,234"
    std::string Grouped(std::int64_t value) const;
    /// "1,234.50": thousands groups and exactly `decimals` decimals.
    std::string Grouped(double value, int decimals) const;
    /// "1234.5": at most `decimals` decimals, or exactly that many when `forceDecimals` is set.
    std::string Fixed(double value, int decimals, bool forceDecimals) const;
    /// "1.5E+095"
    std::string Scientific(double value, int decimals) const;
    /// "0.1": the fewest digits that read back as the same float.
    std::string Shortest(float value) const;
};

}  // namespace switchback
