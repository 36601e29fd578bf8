/*
 * Reformats JSON in a single pass, steered by the current character, the bracket depth and whether
 * the character lies inside a string. String contents are copied untouched, while white space
 * elsewhere is dropped and replaced by the layout's own. Depth is only counted: kinds of brackets
 * are not matched, and ones left open at the end raise no error.
 */
#include "foundation/text/json_utils.h"

#include "engine/scene/errors.h"
#include "foundation/text/string_utils.h"

namespace switchback::JsonUtils {
namespace {

constexpr std::size_t IndentWidth = 3;

/// Follows a text character by character and knows which of them belong to a string.
class StringTracker {
public:
    /// True from the character after an opening quote up to and including the closing one.
    bool IsInside(char next) {
        const bool wasInside = _isInside;
        if (next == '"' && !_isEscaped) {
            _isInside = !_isInside;
        }
        // A backslash that is itself escaped escapes nothing, so in `"a\\"` the last quote closes
        // the string, while in `"a\""` the middle one doesn't.
        _isEscaped = next == '\\' && !_isEscaped;
        return wasInside;
    }

private:
    bool _isInside = false;
    bool _isEscaped = false;
};

std::string NewLine(std::size_t level) {
    return '\n' + std::string(level * IndentWidth, ' ');
}

}  // namespace

std::string Format(std::string_view json) {
    std::string formatted;
    StringTracker strings;
    std::size_t level = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char character = json[i];
        const std::string_view pair = json.substr(i, 2);
        if (strings.IsInside(character)) {
            formatted += character;
            continue;
        }
        if (pair == "[]" || pair == "{}") {
            formatted += pair;
            // Skips the closing bracket, which would otherwise lower a level that was never
            // raised.
            ++i;
        } else if (character == '[' || character == '{') {
            formatted += character + NewLine(++level);
        } else if (character == ']' || character == '}') {
            // `level` is unsigned, so lowering it from 0 would wrap round to a huge indent.
            if (level == 0) {
                throw ArgumentError("The JSON text closes more brackets than it opens.");
            }
            formatted += NewLine(--level) + character;
        } else if (character == ',') {
            formatted += character + NewLine(level);
        } else if (character == ':') {
            formatted += ": ";
        } else if (!StringUtils::IsWhiteSpace(character)) {
            formatted += character;
        }
    }
    return formatted;
}

}  // namespace switchback::JsonUtils
