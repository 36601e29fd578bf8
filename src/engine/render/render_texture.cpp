/*
 * Makes textures to draw into and copies their pixels back through the frame painter.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl/frame_painter.h"

namespace switchback {

RenderTexture::RenderTexture(int width, int height, int samples) : Texture(width, height), _samples(samples) {}

std::shared_ptr<Texture> RenderTexture::ReadBack() const {
    auto copy = std::make_shared<Texture>(Width(), Height());
    if (const FramePainter* painter = FramePainter::Find()) {
        // Without a painter the copy keeps the pixels it was created with.
        copy->Write(0, 0, Width(), Height(), painter->TargetOf(*this).ReadPixels());
    }
    return copy;
}

}  // namespace switchback
