#pragma once

#include <memory>
#include <string>

#include "engine/assets/resource.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace switchback {

class Texture;

/// The edges of a sprite that keep their size when it is stretched, in the sprite's pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// A rectangle of a texture, as images and sprite renderers show it.
class Sprite : public Resource {
public:
    /// The size of a sprite in the world is its size in pixels divided by this.
    static constexpr float PixelsPerUnit = 100.0f;

    /// The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, Vector2 pivot = Vector2(0.5f, 0.5f));

    /// The part `uvs` of the texture.
    Sprite(std::shared_ptr<Texture> texture, const Rect& uvs, Vector2 size, Vector2 pivot, SpriteBorder border);

    /// A PNG or SVG file; the ending may be left out. The root element of an SVG may carry data-border="left bottom
    /// right top" (or one number for all four) and data-pivot="x y".
    static std::shared_ptr<Sprite> Load(const std::string& path);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// The part of the texture that is shown, in texture coordinates.
    const Rect& Uvs() const { return _uvs; }

    /// Whether the sprite is only a part of its texture.
    bool IsPacked() const;

    /// In pixels, as authored.
    Vector2 Size() const { return _size; }

    /// In fractions of the size, from the bottom left.
    Vector2 Pivot() const { return _pivot; }

    const SpriteBorder& Border() const { return _border; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvs;
    Vector2 _size;
    Vector2 _pivot;
    SpriteBorder _border;
};

}  // namespace switchback
