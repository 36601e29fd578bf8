#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/render/gl/gl_object.h"

namespace switchback {

class Texture;

/// Binds a texture to the unit that is kept for making and filling them, and sets how it is read.
void SetUpTexture(const GlObject& texture, GLint minification, GLint magnification, GLint wrap);

/// A texture whose pixels come from memory.
class GlTexture : public GlCopy {
public:
    explicit GlTexture(const ContextLink& context);

    /// The texture's name, after sending it to the card if it has changed. An unreadable picture is logged once.
    GLuint Refresh(const Texture& texture);

private:
    void Upload(const Texture& texture);

    GlObject _texture;
    std::optional<std::uint32_t> _version;
};

}  // namespace switchback
