/*
 * Holds the framebuffers behind a render texture: a plain one whose colour can be read, and a
 * multisampled one when more than one sample is wanted. Drawing goes to the multisampled one if it
 * exists, and Finish resolves it into the plain one, so Finish has to run between drawing and
 * reading. Copies leave their destination bound, so DrawInto has to be called again before drawing
 * goes on.
 */
#include "engine/render/gl/gl_target.h"

#include <algorithm>

#include "engine/render/gl/gl_texture.h"
#include "engine/render/render_texture.h"

namespace switchback {

void CopyFramebuffer(GLuint source, GLuint destination, Vector2Int size, GLbitfield buffers) {
    // The scissor test would clip the copy to the area that was last drawn into.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Resolving a multisampled source needs equal rectangles, and copying depth or stencil needs
    // GL_NEAREST.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

GlTarget::Surface::Surface(const ContextLink& context, GlObject::Kind storageKind)
    : framebuffer(context, GlObject::Kind::Framebuffer), storage(context, storageKind) {}

GlTarget::GlTarget(const ContextLink& context, const RenderTexture& texture)
    : GlCopy(context),
      _size(texture.Width(), texture.Height()),
      _plain(context, GlObject::Kind::Texture),
      _depth(context, GlObject::Kind::Renderbuffer) {
    // A target may be made in the middle of a picture, when a material first reads it.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 16 where the card allows 4 gives 4. Asking for 1 gives 0, which makes an ordinary
    // buffer.
    const int samples = texture.Samples() > 1 ? std::min(texture.Samples(), maxSamples) : 0;

    AttachTexture(_plain, GL_RGBA8, GL_COLOR_ATTACHMENT0, GL_LINEAR);
    if (samples > 0) {
        _multisampled.emplace(context, GlObject::Kind::Renderbuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled->framebuffer.Name());
        AttachBuffer(_multisampled->storage, GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    }
    // This attaches to the framebuffer bound last, which is the one that drawing uses. Its sample
    // count has to match that of the colour buffer.
    AttachBuffer(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void GlTarget::DrawInto(const PixelRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    glViewport(area.x, area.y, area.width, area.height);
    // Clearing ignores the viewport, so a partial area needs the scissor as well.
    glScissor(area.x, area.y, area.width, area.height);
    (area == Whole() ? glDisable : glEnable)(GL_SCISSOR_TEST);
}

void GlTarget::Finish() {
    if (_multisampled) {
        CopyFramebuffer(DrawFramebuffer(), _plain.framebuffer.Name(), _size, GL_COLOR_BUFFER_BIT);
    }
}

std::vector<std::uint8_t> GlTarget::ReadPixels() const {
    // Four bytes for each pixel, with the bottom row first: 2 by 3 pixels give 24 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_size.x * _size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain.framebuffer.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void GlTarget::CopyToWindow() const {
    CopyFramebuffer(_plain.framebuffer.Name(), 0, _size, GL_COLOR_BUFFER_BIT);
}

GLuint GlTarget::SnapshotDepth() {
    if (!_depthSnapshot) {
        _depthSnapshot.emplace(Context(), GlObject::Kind::Texture);
        // The format equals that of _depth, because GL copies depth and stencil only between
        // matching formats. The texture is kept for later snapshots.
        AttachTexture(*_depthSnapshot, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, GL_NEAREST);
    }
    CopyFramebuffer(DrawFramebuffer(), _depthSnapshot->framebuffer.Name(), _size,
                    GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return _depthSnapshot->storage.Name();
}

void GlTarget::AttachTexture(const Surface& surface, GLenum format, GLenum attachment, GLint filter) const {
    // This leaves the texture bound on the active unit, where the storage call below finds it.
    SetUpTexture(surface.storage, filter, filter, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _size.x, _size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, surface.storage.Name(), 0);
}

void GlTarget::AttachBuffer(const GlObject& buffer, GLenum format, GLenum attachment, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace switchback
