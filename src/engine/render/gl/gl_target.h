#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/gl_object.h"

namespace switchback {

class RenderTexture;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Copies between two framebuffers of one size. Afterwards the destination is bound.
void CopyFramebuffer(GLuint source, GLuint destination, Vector2Int size, GLbitfield buffers);

/// The buffers of a RenderTexture.
class GlTarget : public GlCopy {
public:
    GlTarget(const ContextLink& context, const RenderTexture& texture);

    PixelRect Whole() const { return {0, 0, _size.x, _size.y}; }

    /// Drawing and clearing go to that part of this target from now on.
    void DrawInto(const PixelRect& area);

    /// Makes what was drawn readable by the three operations below.
    void Finish();

    GLuint ColorTexture() const { return _plain.storage.Name(); }
    std::vector<std::uint8_t> ReadPixels() const;
    void CopyToWindow() const;

    /// A texture with the depth as it is now.
    GLuint SnapshotDepth();

private:
    struct Surface {
        Surface(const ContextLink& context, GlObject::Kind storageKind);

        GlObject framebuffer;
        GlObject storage;
    };

    GLuint DrawFramebuffer() const { return (_multisampled ? *_multisampled : _plain).framebuffer.Name(); }
    void AttachTexture(const Surface& surface, GLenum format, GLenum attachment, GLint filter) const;
    void AttachBuffer(const GlObject& buffer, GLenum format, GLenum attachment, int samples) const;

    Vector2Int _size;
    Surface _plain;
    std::optional<Surface> _multisampled;
    std::optional<Surface> _depthSnapshot;
    GlObject _depth;
};

}  // namespace switchback
