#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/vector.h"
#include "engine/widgets/text/markup.h"

namespace switchback {

class Font;

struct TextFormat {
    float fontSize = 40.0f;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;  ///< Factor on the font's own line height.
};

struct PlacedCharacter {
    std::size_t index = 0;  ///< In the styled text.
    Vector2 pen;            ///< Start of its baseline, from the box's bottom left corner.
    float advance = 0.0f;
    float inset = 0.0f;  ///< Centres the character in a cell of fixed width.
    float fontSize = 0.0f;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;  ///< Those that take room, spaces included.
    Vector2 size;                             ///< Of the text itself, which may overflow its box.
    int lineCount = 0;
};

/// Breaks `text` into lines and places them in a box. Lines break after spaces and hyphens; a word or an unbreakable
/// run that is wider than the box by itself breaks where it has to.
TextLayout LayOutText(const StyledText& text, const Font& font, const TextFormat& format, Vector2 boxSize);

}  // namespace switchback
