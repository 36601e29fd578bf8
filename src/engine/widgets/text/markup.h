#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace switchback {

enum class HorizontalAlign { Left, Center, Right, Justified };
enum class VerticalAlign { Top, Middle, Bottom };

/// A length in a tag: `12` canvas units, `1.5em` font sizes or `50%` of whatever the tag refers to.
struct TextLength {
    float units = 0.0f;
    float ems = 0.0f;
    float share = 0.0f;

    float Resolve(float fontSize, float whole) const { return units + ems * fontSize + share * whole; }
};

/// What the tags around a character say; an empty value leaves the choice to the text's own format.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool unbreakable = false;
    std::optional<Color> color;
    std::optional<HorizontalAlign> align;
    std::optional<TextLength> size;
    std::optional<TextLength> fixedAdvance;
    TextLength rise;
};

struct StyledCharacter {
    char32_t code = 0;
    TextStyle style;
    std::optional<TextLength> column;  ///< Where on its line the character starts, when a `pos` tag precedes it.
    std::string sprite;                ///< Name of the picture that stands here in place of a letter.
};

using StyledText = std::vector<StyledCharacter>;

/// Reads UTF-8 text with the tags `b`, `i`, `u`, `s`, `nobr`, `noparse`, `color` (also as `<#RRGGBB>`), `align`,
/// `size`, `mspace`, `pos`, `voffset` and `sprite`. Anything else between angle brackets is ordinary text, and broken
/// UTF-8 becomes the replacement character.
StyledText ParseMarkup(std::string_view text);

/// Reads UTF-8 text in which no tag has a meaning.
StyledText ParsePlainText(std::string_view text);

/// Markup that shows `text` exactly as it is.
std::string EscapeMarkup(std::string_view text);

}  // namespace switchback
