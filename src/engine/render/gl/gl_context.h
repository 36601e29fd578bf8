#pragma once

#include <memory>

namespace switchback {

/// An OpenGL ES 3.0 context that is current for as long as it exists. Only one exists at a time.
class GlContext {
public:
    virtual ~GlContext() = default;
};

/// A context that needs no display. Throws when the machine has none to give.
std::shared_ptr<GlContext> MakeOffscreenContext();

/// Keeps the allocator from handing memory back after every frame, which makes a software driver several times slower.
void PrepareAllocatorForDrawing();

}  // namespace switchback
