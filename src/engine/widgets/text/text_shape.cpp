/*
 * Converts placed characters into textured quads in a widget mesh. AddText walks the layout once
 * for outlines, if there are any, and once for the letters, sprites and rules on top. Glyphs are
 * requested from the font in screen pixels and scaled back to canvas units, so the mesh stays in
 * the units of the layout.
 */
#include "engine/widgets/text/text_shape.h"

#include "engine/assets/content.h"
#include "engine/render/sprite.h"
#include "engine/widgets/graphics/image_shapes.h"
#include "engine/widgets/text/font.h"

namespace switchback {
namespace {

/// Larger text is drawn at this size and magnified.
constexpr float LargestPixelSize = 256.0f;
// Outline widths are requested in whole quarter pixels: 1.3 pixels become 5 quarters.
constexpr float QuartersPerPixel = 4.0f;

// In ems.
constexpr float ItalicSlant = 0.2f;
constexpr float RuleThickness = 0.06f;
constexpr float UnderlineHeight = -0.14f;
constexpr float StrikeHeight = 0.26f;

// Without a color the quad is white and leaves keepsOwnColor unset; with one, the flag marks the
// color as the quad's own.
void SetOwnColor(WidgetQuad& quad, std::optional<Color> color) {
    quad.color = color.value_or(Colors::White);
    quad.keepsOwnColor = color.has_value();
}

void AddGlyph(WidgetMesh& mesh, const StyledCharacter& character, const PlacedCharacter& placed, const TextPen& pen,
              bool isOutline) {
    // Characters under one pixel are skipped. The negated comparison also catches a size that is
    // not a number, and a size of 0 never reaches the division below.
    if (character.code <= ' ' || !character.sprite.empty() || !(placed.fontSize * pen.pixelsPerUnit >= 1.0f)) {
        return;
    }
    // Pixels per canvas unit in the requested glyph. Size 40 at 2 pixels per unit gives 80 pixels;
    // size 400 at 1 gives a density of 0.64, hence 256 pixels, and dividing the corners by 0.64
    // restores the full size.
    const float density = std::min(pen.pixelsPerUnit, LargestPixelSize / placed.fontSize);
    const float outline = isOutline ? std::min(pen.outlineWidth, placed.fontSize) * density : 0.0f;
    const AtlasGlyph glyph =
        pen.font.Glyph({character.code, SaturateToInt(std::round(placed.fontSize * density)),
                        SaturateToInt(std::round(outline * QuartersPerPixel)), character.style.bold});
    if (glyph.pixels.IsEmpty()) {
        return;
    }

    WidgetQuad& quad = mesh.emplace_back(MakeQuad(glyph.pixels, glyph.uvs, glyph.page));
    for (WidgetVertex& corner : quad.corners) {
        const Vector2 offset = corner.position / density;
        // The slant pivots on the baseline: a corner 10 units above it moves 2 to the right, one
        // below it moves left.
        const float slant = character.style.italic ? offset.y * ItalicSlant : 0.0f;
        corner.position = pen.origin + placed.pen + offset + Vector2(placed.inset + slant, 0.0f);
    }
    quad.isGlyph = true;
    SetOwnColor(quad, isOutline ? pen.outlineColor : character.style.color);
}

void AddRule(WidgetMesh& mesh, const TextStyle& style, const PlacedCharacter& placed, const TextPen& pen,
             float height) {
    const AtlasGlyph solid = pen.font.Atlas().Solid();
    const Vector2 start = pen.origin + placed.pen + Vector2(0.0f, height * placed.fontSize);
    // Never thinner than one screen pixel, however small the text.
    const float thickness = std::max(RuleThickness * placed.fontSize, 1.0f / pen.pixelsPerUnit);
    // As wide as the advance, so the rules of neighbouring characters join into one line.
    SetOwnColor(mesh.emplace_back(MakeQuad({start.x, start.y, placed.advance, thickness}, solid.uvs, solid.page)),
                style.color);
}

/// A name that leads to no sprite leaves a gap.
void AddSprite(WidgetMesh& mesh, const StyledCharacter& character, const PlacedCharacter& placed, const TextPen& pen) {
    const std::string file = "sprites/" + character.sprite + ".svg";
    if (character.sprite.find("..") != std::string::npos || !Content::Exists(file)) {
        return;
    }
    const std::shared_ptr<Sprite> sprite = LoadResource<Sprite>(file);
    const float size = placed.fontSize;
    // Centres the square on the capitals: at size 40 with capitals of 0.7 it starts 6 below the
    // baseline and ends 34 above it, both centred on 14.
    const Vector2 corner =
        pen.origin + placed.pen + Vector2(placed.inset, (pen.font.CapitalHeight() - 1.0f) * size / 2.0f);
    const Rect rect = FitAspect({corner.x, corner.y, size, size}, sprite->Size());
    // Falling back to an explicit white sets keepsOwnColor even when no color tag surrounds the
    // sprite.
    SetOwnColor(mesh.emplace_back(MakeQuad(rect, sprite->Uvs(), sprite->GetTexture())),
                character.style.color.value_or(Colors::White));
}

}  // namespace

void AddText(WidgetMesh& mesh, const StyledText& text, const TextLayout& layout, const TextPen& pen) {
    if (pen.outlineWidth > 0.0f) {
        for (const PlacedCharacter& placed : layout.characters) {
            AddGlyph(mesh, text[placed.index], placed, pen, /*isOutline=*/true);
        }
    }
    for (const PlacedCharacter& placed : layout.characters) {
        const StyledCharacter& character = text[placed.index];
        AddGlyph(mesh, character, placed, pen, /*isOutline=*/false);
        if (!character.sprite.empty()) {
            AddSprite(mesh, character, placed, pen);
        }
        if (character.style.underline) {
            AddRule(mesh, character.style, placed, pen, UnderlineHeight);
        }
        if (character.style.strikethrough) {
            AddRule(mesh, character.style, placed, pen, StrikeHeight);
        }
    }
}

}  // namespace switchback
