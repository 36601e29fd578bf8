#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace switchback::StringUtils {

/// What a UTF-8 file may begin with.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The pieces between separators, empty ones too; never an empty list. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

bool IsWhiteSpace(char character);
std::string_view Trim(std::string_view text);

std::string Replace(std::string_view text, char character, std::string_view replacement);

void CopyToClipboard(const std::string& text);

}  // namespace switchback::StringUtils
