#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace switchback {

/// A texture that a camera draws into. It has a depth and stencil buffer, and its pixels live on the graphics card.
class RenderTexture : public Texture {
public:
    /// `samples` above 1 smooths the edges of triangles.
    RenderTexture(int width, int height, int samples = 1);

    int Samples() const { return _samples; }

    void SetName(std::string name) { _name = std::move(name); }

    /// Copies what was drawn into an ordinary texture, which is transparent when the engine runs without graphics.
    std::shared_ptr<Texture> ReadBack() const;

    /// Frees the memory. It is taken again, blank, at the next use.
    void Release() { Gpu().Reset(); }

private:
    int _samples;
    std::string _name;
};

}  // namespace switchback
