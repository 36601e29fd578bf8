#include "foundation/text/version_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include <vector>

#include "engine/scene/errors.h"
#include "foundation/text/string_utils.h"

namespace switchback::VersionUtils {
namespace {

std::vector<std::string_view> PartsOf(std::string_view version) {
    return StringUtils::Split(version.empty() ? "0" : version, '.');
}

int NumberAt(const std::vector<std::string_view>& parts, std::size_t index) {
    if (index >= parts.size()) {
        return 0;
    }
    std::string_view text = StringUtils::Trim(parts[index]);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error == std::errc::invalid_argument || end != last) {
        throw FormatError(fmt::format("The version part '{}' is not a number.", parts[index]));
    }
    if (error == std::errc::result_out_of_range) {
        throw OverflowError(fmt::format("The version part '{}' is too large.", parts[index]));
    }
    return number;
}

}  // namespace

int Compare(std::string_view version1, std::string_view version2) {
    const auto parts1 = PartsOf(version1);
    const auto parts2 = PartsOf(version2);
    for (std::size_t i = 0; i < std::max(parts1.size(), parts2.size()); ++i) {
        const int number1 = NumberAt(parts1, i);
        const int number2 = NumberAt(parts2, i);
        if (number1 != number2) {
            return number1 < number2 ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace switchback::VersionUtils
