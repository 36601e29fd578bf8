#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace switchback {

/// What a picture file in content says. The texture of an SVG has more pixels than `size`, to stay sharp when enlarged.
struct Picture {
    std::shared_ptr<Texture> texture;
    Vector2 size;
    Vector2 pivot = Vector2(0.5f, 0.5f);
    SpriteBorder border;
};

/// Throws a ContentError for a missing or damaged file.
Picture ReadPicture(const std::string& contentPath, Sampling sampling);

/// Writes an Rgba texture to any place on the disk. Throws when that fails.
void SavePng(const Texture& texture, const std::string& filePath);

}  // namespace switchback
