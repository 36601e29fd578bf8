#pragma once

#include <string_view>

namespace switchback::VersionUtils {

/// Orders two dotted versions: -1, 0 or 1. "1.2" equals "1.2.0" and an empty text is "0".
/// Throws FormatError for a part that is no whole number and OverflowError for one beyond 32 bits;
/// parts after the first difference are not read.
int Compare(std::string_view version1, std::string_view version2);

}  // namespace switchback::VersionUtils
