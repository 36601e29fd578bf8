#pragma once

#include "engine/widgets/graphics/widget_mesh.h"
#include "engine/widgets/text/text_layout.h"

namespace switchback {

struct TextPen {
    Font& font;
    Vector2 origin;  ///< The bottom left corner of the text's box.
    float pixelsPerUnit = 1.0f;
    float outlineWidth = 0.0f;
    Color outlineColor;
};

/// Adds the quads of a laid-out text: all outlines first, so that none covers a neighbouring letter.
void AddText(WidgetMesh& mesh, const StyledText& text, const TextLayout& layout, const TextPen& pen);

}  // namespace switchback
