/*
 * Wraps `std::from_chars`, which ignores the locale, and makes it accept or refuse a text as a
 * whole. `Read` does the work and reports an error code, which `ParseNumber` turns into exceptions
 * and `TryParseNumber` into an empty result.
 */
#include "foundation/numbers/number_parsing.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/scene/errors.h"
#include "foundation/text/string_utils.h"

namespace switchback {
namespace {

template <class T>
std::errc Read(std::string_view text, T& number) {
    text = StringUtils::Trim(text);
    // `from_chars` knows no plus sign. In "+-5" the plus is left in place, so that the text is
    // refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Refuses trailing characters, as in "12x", and the words for infinity and NaN, which
    // `from_chars` accepts.
    return end == last && std::isfinite(number) ? error : std::errc::invalid_argument;
}

}  // namespace

template <class T>
T ParseNumber(std::string_view text) {
    // Must be initialised: `from_chars` leaves it untouched on failure, and `Read` tests it even
    // then.
    T number{};
    const std::errc error = Read(text, number);
    if (error == std::errc::result_out_of_range) {
        throw OverflowError(fmt::format("The number '{}' is out of range.", text));
    }
    if (error != std::errc()) {
        throw FormatError(fmt::format("'{}' is not a {}.", text, std::is_integral_v<T> ? "whole number" : "number"));
    }
    return number;
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    T number{};
    return Read(text, number) == std::errc() ? std::optional(number) : std::nullopt;
}

// The templates are defined in this source file, so other callers link only against the types
// instantiated here.
template int ParseNumber(std::string_view);
template std::int64_t ParseNumber(std::string_view);
template float ParseNumber(std::string_view);
template double ParseNumber(std::string_view);

template std::optional<int> TryParseNumber(std::string_view);
template std::optional<std::int64_t> TryParseNumber(std::string_view);
template std::optional<float> TryParseNumber(std::string_view);
template std::optional<double> TryParseNumber(std::string_view);

}  // namespace switchback
