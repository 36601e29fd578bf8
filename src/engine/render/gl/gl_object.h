#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/render/gl/gl_context.h"
#include "engine/render/gpu_slot.h"

namespace switchback {

/// Resources may outlive the context that they were drawn with, so whatever they keep on the card holds one of these.
using ContextLink = std::weak_ptr<GlContext>;

/// Owns the name of one GL object.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program, Query };

    GlObject(ContextLink context, Kind kind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    GLuint Name() const { return _name; }

private:
    ContextLink _context;
    Kind _kind;
    GLuint _name = 0;
};

/// A GpuCopy made of GL objects.
class GlCopy : public GpuCopy {
public:
    explicit GlCopy(ContextLink context) : _context(std::move(context)) {}

    /// The copy in the slot, which is made anew when there is none or its context has gone.
    template <class Copy, class... Arguments>
    static Copy& In(GpuSlot& slot, const ContextLink& context, const Arguments&... arguments) {
        if (!slot.Get() || static_cast<GlCopy*>(slot.Get())->_context.expired()) {
            slot.Reset(std::make_unique<Copy>(context, arguments...));
        }
        return static_cast<Copy&>(*slot.Get());
    }

protected:
    const ContextLink& Context() const { return _context; }

private:
    ContextLink _context;
};

}  // namespace switchback
