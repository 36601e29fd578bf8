#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace switchback {
namespace detail {

inline constexpr int LowestNamedValue = -1;
inline constexpr int NamedValueCount = 130;

/// The compiler spells out the enumerators in this function's signature.
template <auto... Values>
const char* SpellOut() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* SpellOutEnum(std::integer_sequence<int, Offsets...> /*offsets*/) {
    return SpellOut<static_cast<Enum>(LowestNamedValue + Offsets)...>();
}

template <class Enum>
const char* EnumSpelling() {
    return SpellOutEnum<Enum>(std::make_integer_sequence<int, NamedValueCount>());
}

std::string_view EnumName(std::string_view spelling, long value);
std::optional<int> EnumValue(std::string_view spelling, std::string_view name);

}  // namespace detail

/// The name of an `enum class` value from -1 to 128; empty for any other.
template <class Enum>
std::string_view EnumName(Enum value) {
    return detail::EnumName(detail::EnumSpelling<Enum>(), static_cast<long>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::EnumValue(detail::EnumSpelling<Enum>(), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace switchback
