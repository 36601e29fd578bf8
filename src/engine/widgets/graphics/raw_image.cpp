/*
 * Draws one texture over the whole rectangle of its graphic as a single quad.
 */
#include "engine/widgets/graphics/raw_image.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace switchback {

void RawImage::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("texture", _texture);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    // The quad holds the texture itself, so a new texture needs a new shape.
    InvalidateShape();
}

void RawImage::BuildShape(WidgetMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) const {
    mesh.push_back(MakeQuad(rect, WholeTexture, _texture));
}

}  // namespace switchback
