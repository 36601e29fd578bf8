/*
 * Translates between enum values and names by walking the enumerators in a function signature
 * spelt out by the compiler. Both directions share one walk, which counts up from the lowest named
 * value and stops once the callback has its answer.
 */
#include "engine/assets/enum_names.h"

#include <cctype>

namespace switchback::detail {
namespace {

/// Calls back with each value that has a name, until the callback returns true.
template <class Callback>
void ForEachValue(std::string_view spelling, Callback isDone) {
    // "= <(Kind)-1, Kind::A, Kind::B>]" is cut to its list, whose words "-1", "A" and "B" stand
    // for -1, 0 and 1. "-1" starts with no letter, so it is no name.
    spelling = spelling.substr(0, spelling.rfind(">]"));
    spelling.remove_prefix(spelling.find("= <") + 3);
    int value = LowestNamedValue;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= spelling.size(); ++i) {
        // A comma is supplied past the end to close the last value.
        const char next = i < spelling.size() ? spelling[i] : ',';
        depth += next == '<' ? 1 : (next == '>' ? -1 : 0);
        if (next == ':' || next == ' ' || next == ')') {
            start = i + 1;
        } else if (next == ',' && depth == 0) {
            const std::string_view word = spelling.substr(start, i - start);
            if (std::isalpha(static_cast<unsigned char>(word.front())) && isDone(value, word)) {
                return;
            }
            ++value;
        }
    }
}

}  // namespace

std::string_view EnumName(std::string_view spelling, long value) {
    std::string_view found;
    ForEachValue(spelling, [&](int candidate, std::string_view name) {
        found = candidate == value ? name : found;
        // Values rise, so a value without a name ends the walk with `found` still empty.
        return candidate >= value;
    });
    return found;
}

std::optional<int> EnumValue(std::string_view spelling, std::string_view name) {
    std::optional<int> found;
    ForEachValue(spelling, [&](int value, std::string_view candidate) {
        found = candidate == name ? std::optional(value) : std::nullopt;
        return found.has_value();
    });
    return found;
}

}  // namespace switchback::detail
