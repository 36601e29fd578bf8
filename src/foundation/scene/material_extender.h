#pragma once

#include <memory>

namespace switchback {

class Image;
class Material;
class Sprite;

namespace MaterialExtender {

/// Makes the sprite's texture the main one. A sprite that is only part of it also sets the offset and scale.
void SetSpriteTexture(Material& material, const Sprite& sprite);

/// Gives the image a copy of the material it is drawn with, so that changes to it reach no other image.
std::shared_ptr<Material> GiveOwnMaterial(Image& image);

}  // namespace MaterialExtender
}  // namespace switchback
