/*
 * Breaks styled text into lines and gives each visible character a pen position inside a box. Run
 * alternates NextLine, which only measures, with Place, which appends to the shared layout and
 * grows its size. Lines are first stacked downwards from zero; AlignVertically then lifts them all
 * once the total height is known. Both passes must measure through the same Start and Advance, or
 * lines would break at other widths than they are drawn with.
 */
#include "engine/widgets/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/widgets/text/font.h"

namespace switchback {
namespace {

/// A box sized to fit its text must not wrap it through rounding.
constexpr float WidthTolerance = 0.01f;
constexpr float SpacesPerTab = 4.0f;

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t';
}

/// Control characters, zero-width spaces and direction marks.
bool IsInvisible(char32_t code) {
    return (code < ' ' && code != '\t') || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF;
}

// A half-open range that still includes the newline or trailing spaces; its end is where the next
// line begins.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool endsParagraph = true;
};

class Typesetter {
public:
    Typesetter(const StyledText& text, const Font& font, const TextFormat& format, Vector2 box)
        : _text(text), _font(font), _format(format), _box(box) {}

    TextLayout Run() {
        // NextLine returns an end beyond begin in every case, which is what lets this loop finish.
        for (std::size_t begin = 0; begin < _text.size();) {
            const Line line = NextLine(begin);
            Place(line);
            begin = line.end;
        }
        AlignVertically();
        return std::move(_layout);
    }

private:
    float FontSize(const StyledCharacter& character) const {
        const float base = _format.fontSize;
        // Ems and shares both refer to the label's own size: at 40, `1.5em` gives 60 and `50%`
        // gives 20. Negative results become 0.
        return character.style.size ? std::max(character.style.size->Resolve(base, base), 0.0f) : base;
    }

    float NaturalAdvance(const StyledCharacter& character) const {
        if (IsInvisible(character.code)) {
            return 0.0f;
        }
        if (!character.sprite.empty()) {
            return FontSize(character);
        }
        const bool bold = character.style.bold;
        const float ems =
            character.code == '\t' ? SpacesPerTab * _font.Advance(' ', bold) : _font.Advance(character.code, bold);
        return ems * FontSize(character);
    }

    float Advance(const StyledCharacter& character) const {
        if (!character.style.fixedAdvance || IsInvisible(character.code)) {
            return NaturalAdvance(character);
        }
        return character.style.fixedAdvance->Resolve(FontSize(character), FontSize(character));
    }

    float Start(const StyledCharacter& character, float pen) const {
        // A column replaces the pen rather than adding to it, so it can also move backwards over
        // earlier characters. Its percentage is of the box width, its ems are of the character's
        // size.
        return character.column ? character.column->Resolve(FontSize(character), _box.x) : pen;
    }

    Line NextLine(std::size_t begin) const {
        float pen = 0.0f;
        std::size_t lastBreak = begin;
        for (std::size_t i = begin; i < _text.size(); ++i) {
            const StyledCharacter& character = _text[i];
            if (character.code == '\n') {
                return {begin, i + 1, true};
            }
            pen = Start(character, pen) + Advance(character);
            const bool takesRoom = !IsSpace(character.code) && !IsInvisible(character.code);
            // Spaces may hang over the edge without forcing a break. The first character is
            // exempt, so a box narrower than one letter still gets one letter per line.
            if (_format.wrap && takesRoom && i > begin && pen > _box.x + WidthTolerance) {
                // Without an earlier break opportunity the line ends just before the character
                // that didn't fit.
                return {begin, lastBreak > begin ? lastBreak : i, false};
            }
            if ((IsSpace(character.code) || character.code == '-') && !character.style.unbreakable) {
                lastBreak = i + 1;
            }
        }
        return {begin, _text.size(), true};
    }

    /// Adds the line below those placed so far; heights count down from the top of the text.
    void Place(Line line) {
        // The first character decides the alignment of the whole line; a differing tag later in
        // the line has no effect on it.
        const HorizontalAlign align = _text[line.begin].style.align.value_or(_format.horizontal);
        // Starting from the first character gives an empty line its height, although nothing is
        // placed on it.
        float lineFontSize = FontSize(_text[line.begin]);
        while (line.end > line.begin && (_text[line.end - 1].code == '\n' || IsSpace(_text[line.end - 1].code))) {
            --line.end;
        }

        const std::size_t firstPlaced = _layout.characters.size();
        float pen = 0.0f;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledCharacter& character = _text[i];
            pen = Start(character, pen);
            if (IsInvisible(character.code)) {
                continue;
            }
            const float size = FontSize(character);
            const float advance = Advance(character);
            // A letter 20 wide in a fixed cell of 30 is moved 5 to the right; without a fixed
            // advance this is 0.
            const float inset = (advance - NaturalAdvance(character)) / 2.0f;
            _layout.characters.push_back({i, {pen, character.style.rise.Resolve(size, size)}, advance, inset, size});
            lineFontSize = std::max(lineFontSize, size);
            pen += advance;
        }

        // Capitals and digits sit in the middle of the line, which is where the eye expects a caption.
        const float height = _font.LineHeight() * lineFontSize * _format.lineSpacing;
        // With a line height of 1.2, capitals of 0.7 and size 40, the line is 48 high and its
        // baseline lies 38 below its top. Capitals then reach from 38 to 10 below the top, leaving
        // 10 on either side.
        const float baseline = -_layout.size.y - (height + _font.CapitalHeight() * lineFontSize) / 2.0f;
        const auto placed = std::span(_layout.characters).subspan(firstPlaced);
        for (PlacedCharacter& character : placed) {
            // By now the pen stands at the end of the line, so it serves as the line's width.
            character.pen += Vector2(Indent(align, pen), baseline);
        }
        if (align == HorizontalAlign::Justified && !line.endsParagraph) {
            Justify(placed, _box.x - pen);
        }
        _layout.size = {std::max(_layout.size.x, pen), _layout.size.y + height};
        ++_layout.lineCount;
    }

    float Indent(HorizontalAlign align, float width) const {
        if (align == HorizontalAlign::Center) {
            return (_box.x - width) / 2.0f;
        }
        return align == HorizontalAlign::Right ? _box.x - width : 0.0f;
    }

    // Shares the slack equally among the spaces: 30 over three spaces moves the following words by
    // 10, 20 and 30. The spaces' advances grow too, so underlines stay unbroken across them. A
    // line without spaces never reaches the division.
    void Justify(std::span<PlacedCharacter> line, float slack) const {
        const auto isSpace = [this](const PlacedCharacter& placed) { return IsSpace(_text[placed.index].code); };
        const auto spaceCount = static_cast<float>(std::count_if(line.begin(), line.end(), isSpace));
        float shift = 0.0f;
        for (PlacedCharacter& character : line) {
            character.pen.x += shift;
            if (isSpace(character)) {
                character.advance += slack / spaceCount;
                shift += slack / spaceCount;
            }
        }
    }

    void AlignVertically() {
        float top = _box.y;
        if (_format.vertical == VerticalAlign::Middle) {
            // In a box 100 high, text of 60 gets its top at 80 and so fills 20 to 80.
            top = (_box.y + _layout.size.y) / 2.0f;
        } else if (_format.vertical == VerticalAlign::Bottom) {
            top = _layout.size.y;
        }
        for (PlacedCharacter& character : _layout.characters) {
            character.pen.y += top;
        }
    }

    const StyledText& _text;
    const Font& _font;
    const TextFormat& _format;
    Vector2 _box;
    TextLayout _layout;
};

}  // namespace

TextLayout LayOutText(const StyledText& text, const Font& font, const TextFormat& format, Vector2 boxSize) {
    return Typesetter(text, font, format, boxSize).Run();
}

}  // namespace switchback
