/*
 * Declares a renderer that shows one sprite as a tinted quad, built from its current fields at
 * each Prepare.
 */
#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace switchback {

class Sprite;

/// Draws a sprite in its object's x-y plane, with the sprite's pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    void Fields(FieldVisitor& field) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    const Color& GetColor() const { return _color; }
    // Has no part in the bounds; Prepare reads the colour afresh.
    void SetColor(const Color& color) { _color = color; }

    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlip(bool flipX, bool flipY);

    Geometry Prepare(const View& view) override;

protected:
    Bounds ComputeBounds() const override;

private:
    // Needs a sprite, as it reads _sprite without a check; both callers test for one first.
    std::array<Vector3, 4> Corners() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color = Colors::White;
    bool _flipX = false;
    bool _flipY = false;

    // Prepare returns a pointer to this mesh, so the geometry is usable only while the renderer
    // lives.
    Mesh _quad;
};

}  // namespace switchback
