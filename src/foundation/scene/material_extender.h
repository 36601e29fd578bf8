#pragma once

namespace switchback {

class Material;
class Sprite;

namespace MaterialExtender {

/// Makes the sprite's texture the main one. A sprite that is only part of it also sets the offset and scale.
void SetSpriteTexture(Material& material, const Sprite& sprite);

}  // namespace MaterialExtender
}  // namespace switchback
