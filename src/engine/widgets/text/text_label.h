#pragma once

#include <string>

#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/text/text_layout.h"

namespace switchback {

/// UTF-8 text with tags (see `ParseMarkup` and `EscapeMarkup`), drawn at the size it has on the screen. A sprite tag
/// names a file in sprites/, without its ending.
class TextLabel : public Graphic, public LayoutContent {
public:
    void Fields(FieldVisitor& field) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// Canvas units to the em.
    float FontSize() const { return _format.fontSize; }
    void SetFontSize(float size);

    /// The width of its longest unwrapped line, or its height when wrapped to its present width.
    float PreferredSize(int axis) const override;

protected:
    void OnCreate() override;
    void BuildShape(WidgetMesh& mesh, const Rect& rect, float pixelsPerUnit) const override;

private:
    Font& GetFont() const;
    StyledText Styled() const;
    TextLayout LayOutToFit(const StyledText& text, Vector2 box) const;
    void InvalidateText();

    std::string _text;
    std::string _term;            ///< When set, its translation is the text that the label starts with.
    std::shared_ptr<Font> _font;  ///< None is the default font.
    TextFormat _format;
    float _minFontSize = 0.0f;  ///< Above 0, a text that overflows its rectangle shrinks, down to this size.
    bool _markup = true;
    float _outlineWidth = 0.0f;  ///< Canvas units.
    Color _outlineColor = Colors::Black;
};

}  // namespace switchback
