/*
 * Sends a texture's pixels to GL when its version has changed, and returns the GL name. Uploads
 * and render targets both set up their textures through one function, which leaves unit 15 active
 * with the texture bound there. The calls that follow act on whatever is bound, so nothing may
 * rebind in between.
 */
#include "engine/render/gl/gl_texture.h"

#include "engine/render/texture.h"
#include "engine/scene/errors.h"
#include "engine/scene/log.h"

namespace switchback {

void SetUpTexture(const GlObject& texture, GLint minification, GLint magnification, GLint wrap) {
    glActiveTexture(GL_TEXTURE15);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GlTexture::GlTexture(const ContextLink& context) : GlCopy(context), _texture(context, GlObject::Kind::Texture) {}

GLuint GlTexture::Refresh(const Texture& texture) {
    if (_version != texture.Version()) {
        // Recorded before the upload, so one that fails is not tried again until the version
        // changes.
        _version = texture.Version();
        try {
            Upload(texture);
        } catch (const ContentError& error) {
            LogError(error.what());
        }
    }
    return _texture.Name();
}

void GlTexture::Upload(const Texture& texture) {
    const Sampling& sampling = texture.GetSampling();
    SetUpTexture(_texture, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                 sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    const bool isCoverage = texture.Format() == PixelFormat::Coverage;
    // Rows of one-byte pixels can have any length: 5 pixels take 5 bytes, where the default
    // alignment of 4 would step by 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
    if (isCoverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            // Coverage reads as white with the stored value as alpha: a byte of 0 gives (1, 1, 1,
            // 0).
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (sampling.mipmaps) {
        // The smaller levels are made from the one just sent, and a mipmap filter needs them for
        // the texture to be complete.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace switchback
