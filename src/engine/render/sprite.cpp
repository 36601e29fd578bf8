/*
 * Builds sprites from a texture and a rectangle of it, or from a picture file that gives the size,
 * pivot and border along with the texture.
 */
#include "engine/render/sprite.h"

#include "engine/render/detail/picture_file.h"
#include "engine/scene/errors.h"

namespace switchback {

namespace {

constexpr Rect WholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Vector2 pivot)
    : Sprite(std::move(texture), WholeTexture, Vector2(), pivot, {}) {
    // The texture can be measured only here, after the delegated constructor has thrown on a null
    // one; the size passed to it is a placeholder.
    _size = Vector2(_texture->Width(), _texture->Height());
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& uvs, Vector2 size, Vector2 pivot, SpriteBorder border)
    : _texture(std::move(texture)), _uvs(uvs), _size(size), _pivot(pivot), _border(border) {
    if (!_texture) {
        throw ArgumentError("A sprite needs a texture.");
    }
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    const Picture picture = ReadPicture(path, {.mipmaps = true});
    return std::make_shared<Sprite>(picture.texture, WholeTexture, picture.size, picture.pivot, picture.border);
}

bool Sprite::IsPacked() const {
    return _uvs != WholeTexture;
}

}  // namespace switchback
