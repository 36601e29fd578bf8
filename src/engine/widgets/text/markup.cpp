/*
 * Turns text with tags into a list of characters that each carry their full style. MarkupParser
 * walks the text once: TakeTag consumes a tag and changes the parser's state, or else one
 * character is taken and Add stamps it with that state. Whatever is not understood as a tag stays
 * in the text. ParsePlainText knows no tags, and EscapeMarkup prepares text so that ParseMarkup
 * shows its brackets as they are.
 */
#include "engine/widgets/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/device/utf8.h"

namespace switchback {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t ObjectCharacter = 0xFFFC;
constexpr std::size_t LongestTag = 128;
constexpr float LargestLength = 10000.0f;
constexpr std::string_view LiteralEnd = "</noparse>";

/// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const std::optional<char32_t> code = Utf8::TakeCharacter(text);
    // Bytes that do not decode are dropped one at a time, so the callers' loops still come to an
    // end.
    text.remove_prefix(code ? 0 : 1);
    return code.value_or(ReplacementCharacter);
}

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"black", "000000"},  {"blue", "0000FF"},   {"cyan", "00FFFF"}, {"green", "00FF00"}, {"grey", "808080"},
        {"orange", "FF8000"}, {"purple", "A020F0"}, {"red", "FF0000"},  {"white", "FFFFFF"}, {"yellow", "FFFF00"}};
    for (const auto& [name, digits] : Named) {
        if (name == text) {
            return ParseHexColor(digits);
        }
    }
    // Hex digits need their # in a tag: FF0000 without it is no color.
    return text.starts_with('#') ? ParseHexColor(text) : std::nullopt;
}

std::optional<HorizontalAlign> ParseAlign(std::string_view text) {
    constexpr std::pair<std::string_view, HorizontalAlign> Named[] = {{"left", HorizontalAlign::Left},
                                                                      {"center", HorizontalAlign::Center},
                                                                      {"right", HorizontalAlign::Right},
                                                                      {"justified", HorizontalAlign::Justified}};
    for (const auto& [name, align] : Named) {
        if (name == text) {
            return align;
        }
    }
    return std::nullopt;
}

std::optional<TextLength> ParseLength(std::string_view text) {
    // Tags are also put together from numbers formatted for the player's culture.
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');

    float value = 0.0f;
    const auto [unitStart, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The negated comparison refuses NaN too, which from_chars can read.
    if (error != std::errc() || !(std::abs(value) <= LargestLength)) {
        return std::nullopt;
    }
    // The unit can be cut from the original text because swapping commas keeps positions: "1,5em"
    // reads as 1.5 up to index 3, which leaves "em".
    const std::string_view unit = text.substr(unitStart - number.data());
    if (unit.empty()) {
        return TextLength{.units = value};
    }
    if (unit == "em") {
        return TextLength{.ems = value};
    }
    return unit == "%" ? std::optional(TextLength{.share = value / 100.0f}) : std::nullopt;
}

/// The value of `key=value` or `key="value"` among a tag's attributes.
std::string_view Attribute(std::string_view attributes, std::string_view keyAndSign) {
    // Callers put a space before the key, so that " name=" does not match the end of a longer key.
    const std::size_t start = attributes.find(keyAndSign);
    if (start == std::string_view::npos) {
        return {};
    }
    std::string_view value = attributes.substr(start + keyAndSign.size());
    const bool isQuoted = value.starts_with('"');
    value.remove_prefix(isQuoted ? 1 : 0);
    // Without an end mark find gives npos, and the value runs to the end of the tag.
    return value.substr(0, value.find(isQuoted ? '"' : ' '));
}

/// The values of the open tags of one kind; the innermost holds.
template <class T>
class OpenTags {
public:
    // Tells whether the tag was understood. A closing tag always is, even with nothing open,
    // whereas an opening one whose value did not parse changes nothing and ends up as visible
    // text.
    bool Apply(bool isClosing, std::optional<T> value) {
        if (isClosing && !_values.empty()) {
            _values.pop_back();
        } else if (!isClosing && value) {
            _values.push_back(*value);
        }
        return isClosing || value.has_value();
    }

    std::optional<T> Innermost() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

class MarkupParser {
public:
    explicit MarkupParser(std::string_view text) : _rest(text) {}

    StyledText Parse() {
        while (!_rest.empty()) {
            if (!TakeTag()) {
                Add(TakeCharacter(_rest));
            }
        }
        // Moves the result out, so a parser serves for one call.
        return std::move(_result);
    }

private:
    bool TakeTag() {
        if (_isLiteral) {
            // Inside noparse only its closing tag counts; everything else, other tags included, is
            // left to be added as characters.
            _isLiteral = !_rest.starts_with(LiteralEnd);
            _rest.remove_prefix(_isLiteral ? 0 : LiteralEnd.size());
            return !_isLiteral;
        }
        if (_rest.front() != '<') {
            return false;
        }
        // Starting at 1 passes over the opening bracket. Another opening bracket before a closing
        // one means that this one was plain text, as in "1 < 2" ahead of a real tag. The limit
        // includes both brackets.
        const std::size_t end = _rest.substr(0, LongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>' || !ApplyTag(_rest.substr(1, end - 1))) {
            return false;
        }
        _rest.remove_prefix(end + 1);
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('#')) {
            // Goes on the same stack as the color setting, so a closing color tag ends it.
            return _colors.Apply(false, ParseColor(tag));
        }
        if (tag.starts_with("sprite ")) {
            return AddSprite(tag);
        }
        if (tag == "noparse") {
            _isLiteral = true;
            return true;
        }
        const bool isClosing = tag.starts_with('/');
        tag.remove_prefix(isClosing ? 1 : 0);
        const std::size_t sign = tag.find('=');
        if (sign == std::string_view::npos) {
            // A closing setting such as /color has no sign either, so names that are no switch go
            // on to ApplySetting.
            return ApplySwitch(tag, isClosing) || ApplySetting(tag, {}, isClosing);
        }
        return ApplySetting(tag.substr(0, sign), Unquoted(tag.substr(sign + 1)), isClosing);
    }

    bool ApplySwitch(std::string_view name, bool isClosing) {
        constexpr std::pair<std::string_view, bool TextStyle::*> Switches[] = {{"b", &TextStyle::bold},
                                                                               {"i", &TextStyle::italic},
                                                                               {"u", &TextStyle::underline},
                                                                               {"s", &TextStyle::strikethrough},
                                                                               {"nobr", &TextStyle::unbreakable}};
        for (const auto& [switchName, flag] : Switches) {
            if (switchName == name) {
                // Switches do not nest: after two opening b tags a single closing one ends bold.
                _switches.*flag = !isClosing;
                return true;
            }
        }
        return false;
    }

    bool ApplySetting(std::string_view name, std::string_view value, bool isClosing) {
        if (name == "color") {
            return _colors.Apply(isClosing, ParseColor(value));
        }
        if (name == "align") {
            return _aligns.Apply(isClosing, ParseAlign(value));
        }
        if (name == "size") {
            return _sizes.Apply(isClosing, ParseLength(value));
        }
        if (name == "mspace") {
            return _advances.Apply(isClosing, ParseLength(value));
        }
        if (name == "voffset") {
            return _rises.Apply(isClosing, ParseLength(value));
        }
        if (name == "pos") {
            // Waits for the next character, which uses it up in Add; a second pos before that
            // replaces it.
            _column = ParseLength(value);
            return isClosing || _column.has_value();
        }
        return false;
    }

    bool AddSprite(std::string_view attributes) {
        const std::string_view name = Attribute(attributes, " name=");
        if (name.empty()) {
            return false;
        }
        StyledCharacter& character = Add(ObjectCharacter);
        character.sprite = name;
        // Replaces the surrounding text color even when the attribute is missing, so a sprite
        // takes no color but its own.
        character.style.color = ParseColor(Attribute(attributes, " color="));
        return true;
    }

    StyledCharacter& Add(char32_t code) {
        // The switches fill only the flags; the other parts of the style come from the innermost
        // open tags.
        TextStyle style = _switches;
        style.color = _colors.Innermost();
        style.align = _aligns.Innermost();
        style.size = _sizes.Innermost();
        style.fixedAdvance = _advances.Innermost();
        style.rise = _rises.Innermost().value_or(TextLength{});
        _result.push_back({code, style, std::exchange(_column, std::nullopt), {}});
        return _result.back();
    }

    std::string_view _rest;
    StyledText _result;
    bool _isLiteral = false;
    TextStyle _switches;
    OpenTags<Color> _colors;
    OpenTags<HorizontalAlign> _aligns;
    OpenTags<TextLength> _sizes;
    OpenTags<TextLength> _advances;
    OpenTags<TextLength> _rises;
    std::optional<TextLength> _column;
};

}  // namespace

StyledText ParseMarkup(std::string_view text) {
    return MarkupParser(text).Parse();
}

StyledText ParsePlainText(std::string_view text) {
    StyledText result;
    while (!text.empty()) {
        result.emplace_back().code = TakeCharacter(text);
    }
    return result;
}

std::string EscapeMarkup(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        if (byte == '<') {
            // Each < gets its own noparse pair, so a closing noparse tag within the text is broken
            // up as well and cannot end the literal early. Going by bytes works because no part of
            // a longer UTF-8 sequence equals <.
            result += "<noparse><";
            result += LiteralEnd;
        } else {
            result += byte;
        }
    }
    return result;
}

}  // namespace switchback
