/*
 * Compares dotted versions part by part as numbers, from the left, until two parts differ.
 */
#include "foundation/text/version_utils.h"

#include <algorithm>

#include <vector>

#include "foundation/numbers/number_parsing.h"
#include "foundation/text/string_utils.h"

namespace switchback::VersionUtils {
namespace {

std::vector<std::string_view> PartsOf(std::string_view version) {
    // Splitting an empty text would give one empty piece, which is no number.
    return StringUtils::Split(version.empty() ? "0" : version, '.');
}

int NumberAt(const std::vector<std::string_view>& parts, std::size_t index) {
    // Parts missing from the shorter version count as 0.
    return index < parts.size() ? ParseNumber<int>(parts[index]) : 0;
}

}  // namespace

int Compare(std::string_view version1, std::string_view version2) {
    const auto parts1 = PartsOf(version1);
    const auto parts2 = PartsOf(version2);
    for (std::size_t i = 0; i < std::max(parts1.size(), parts2.size()); ++i) {
        const int number1 = NumberAt(parts1, i);
        const int number2 = NumberAt(parts2, i);
        // Numbers and not texts are compared, so "1.10" comes after "1.9".
        if (number1 != number2) {
            return number1 < number2 ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace switchback::VersionUtils
