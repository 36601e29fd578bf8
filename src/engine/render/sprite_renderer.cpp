/*
 * Turns a sprite into one coloured quad, refilled at each Prepare in a mesh that the renderer
 * keeps. Corners supplies the local positions for both the drawn quad and the bounds, so a flip or
 * an uncentred pivot moves the two together.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace switchback {

SpriteRenderer::SpriteRenderer() : Renderer("materials/sprite", false) {}

void SpriteRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("sprite", _sprite);
    field("color", _color);
    field("flipX", _flipX);
    field("flipY", _flipY);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    MarkChanged();
}

void SpriteRenderer::SetFlip(bool flipX, bool flipY) {
    _flipX = flipX;
    _flipY = flipY;
    MarkChanged();
}

Geometry SpriteRenderer::Prepare(const View& /*view*/) {
    if (!_sprite) {
        return {};
    }
    MeshData& quad = _quad.Edit();
    quad.Clear();
    quad.AddQuad(Corners(), CornersOf(_sprite->Uvs()), _color);
    return {&_quad, GetTransform().LocalToWorld(), _sprite->GetTexture().get()};
}

Bounds SpriteRenderer::ComputeBounds() const {
    return (_sprite ? BoundsAround(Corners()) : Bounds()).Transformed(GetTransform().LocalToWorld());
}

std::array<Vector3, 4> SpriteRenderer::Corners() const {
    // A flip negates the size on its axis, which mirrors the quad about the pivot, not about its
    // centre. For 200 x 100 pixels and pivot (0.5, 0.5), an entry (1, 1) of QuadUvs lands at (1,
    // 0.5), or at (-1, 0.5) with flipX.
    const Vector2 size = _sprite->Size() / Sprite::PixelsPerUnit * Vector2(_flipX ? -1 : 1, _flipY ? -1 : 1);
    std::array<Vector3, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Vector3((QuadUvs[i] - _sprite->Pivot()) * size, 0.0f);
    }
    return corners;
}

}  // namespace switchback
