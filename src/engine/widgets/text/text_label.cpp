/*
 * Turns a label's stored text into glyph quads and into size answers for the layout system. Both
 * paths parse the string through Styled and lay it out afresh with LayOutText, but only BuildShape
 * shrinks the font to fit. Setters that change the outcome go through InvalidateText, which marks
 * both the drawn shape and the owner's layout as stale.
 */
#include "engine/widgets/text/text_label.h"

#include "engine/assets/fields.h"
#include "engine/platform/localization.h"
#include "engine/widgets/text/font.h"
#include "engine/widgets/text/text_shape.h"

namespace switchback {
namespace {

constexpr float ShrinkStep = 0.94f;
constexpr float FitTolerance = 0.5f;

}  // namespace

void TextLabel::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("text", _text);
    field("term", _term);
    field("font", _font);
    field("fontSize", _format.fontSize);
    field("minFontSize", _minFontSize);
    field("align", _format.horizontal);
    field("verticalAlign", _format.vertical);
    field("wrap", _format.wrap);
    field("lineSpacing", _format.lineSpacing);
    field("markup", _markup);
    field("outlineWidth", _outlineWidth);
    field("outlineColor", _outlineColor);
}

void TextLabel::SetText(std::string text) {
    // Cleared even when the text is unchanged, so that OnCreate can't replace an explicit text
    // with the translation.
    _term.clear();
    if (text != _text) {
        _text = std::move(text);
        InvalidateText();
    }
}

void TextLabel::SetFontSize(float size) {
    if (std::exchange(_format.fontSize, size) != size) {
        InvalidateText();
    }
}

float TextLabel::PreferredSize(int axis) const {
    TextFormat format = _format;
    // Axis 0 measures unwrapped, since a wrapped width would depend on the very width being asked
    // for.
    format.wrap = format.wrap && axis == 1;
    return LayOutText(Styled(), GetFont(), format, GetRectTransform().Size()).size[axis];
}

void TextLabel::OnCreate() {
    if (!_term.empty()) {
        SetText(Localization::Get().Translation(_term).value_or(_term));
    }
}

void TextLabel::BuildShape(WidgetMesh& mesh, const Rect& rect, float pixelsPerUnit) const {
    const StyledText text = Styled();
    const TextPen pen{GetFont(), rect.Min(), pixelsPerUnit, _outlineWidth, _outlineColor};
    AddText(mesh, text, LayOutToFit(text, rect.Size()), pen);
}

Font& TextLabel::GetFont() const {
    return _font ? *_font : *LoadResource<Font>(Font::DefaultPath);
}

StyledText TextLabel::Styled() const {
    return _markup ? ParseMarkup(_text) : ParsePlainText(_text);
}

TextLayout TextLabel::LayOutToFit(const StyledText& text, Vector2 box) const {
    TextFormat format = _format;
    while (true) {
        TextLayout layout = LayOutText(text, GetFont(), format, box);
        const bool overflows = layout.size.x > box.x + FitTolerance || layout.size.y > box.y + FitTolerance;
        // An infinite size has to leave here, because multiplying it by the step never makes it
        // smaller.
        if (!overflows || _minFontSize <= 0.0f || format.fontSize <= _minFontSize || std::isinf(format.fontSize)) {
            return layout;
        }
        // With size 40 and minimum 36 the tries are 40, 37.6 and 36; the clamp makes the last one
        // land exactly on the minimum.
        format.fontSize = std::max(format.fontSize * ShrinkStep, _minFontSize);
    }
}

void TextLabel::InvalidateText() {
    InvalidateShape();
    Layout::Invalidate(Owner());
}

}  // namespace switchback
