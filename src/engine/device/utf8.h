#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace switchback::Utf8 {

/// Takes one character off the front of `text`. Where no well-formed one begins, takes nothing and gives none.
std::optional<char32_t> TakeCharacter(std::string_view& text);

void Append(std::string& text, char32_t character);

}  // namespace switchback::Utf8
