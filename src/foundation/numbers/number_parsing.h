#pragma once

#include <optional>
#include <string_view>

namespace switchback {

/// Reads a finite decimal number in the invariant format, without groups. A sign, and white space round it, are fine.
/// Throws FormatError for any other text and OverflowError for a number that does not fit. `T` is `int`,
/// `std::int64_t`, `float` or `double`.
template <class T>
T ParseNumber(std::string_view text);

/// Nothing where `ParseNumber` throws.
template <class T>
std::optional<T> TryParseNumber(std::string_view text);

}  // namespace switchback
