#pragma once

#include <string>
#include <string_view>

/// Turns identifiers into texts for people. Texts are UTF-8 and are cased by the rules of the user's language.
/// `maxLength` counts UTF-16 units; a negative one cuts nothing.
namespace switchback::StringExtender {

/// "Game Over" gives "GAME_OVER".
std::string ToName(std::string_view text);
/// "myFieldName" gives "my Field Name": the first character keeps its case.
std::string ToTitle(std::string_view text, int maxLength = -1);
/// "myFieldName" gives "my_field_name".
std::string ToSnake(std::string_view text, int maxLength = -1);
/// "myFieldName" gives "My field name".
std::string ToLabel(std::string_view text, int maxLength = -1);
/// "maxSpeed_value" gives "max", "Speed" and "value", each on its own line.
std::string ToLines(std::string_view text, int maxLength = -1);

}  // namespace switchback::StringExtender
