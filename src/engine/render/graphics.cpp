/*
 * Passes the public graphics calls on to the engine's FramePainter, whose presence is what counts
 * as having graphics.
 */
#include "engine/render/graphics.h"

#include "engine/render/detail/picture_file.h"
#include "engine/render/gl/frame_painter.h"

namespace switchback {

bool HasGraphics() {
    return FramePainter::Find() != nullptr;
}

void StartOffscreenGraphics(GraphicsOptions options) {
    if (!HasGraphics()) {
        FramePainter::Start(MakeOffscreenContext(), options);
    }
}

std::shared_ptr<Texture> CaptureScreen() {
    // Changes nothing when graphics already run, so options chosen earlier stay in force.
    StartOffscreenGraphics();
    return FramePainter::Find()->DrawScreen().ReadBack();
}

void SaveScreenshot(const std::string& filePath) {
    SavePng(*CaptureScreen(), filePath);
}

void FinishDrawing() {
    if (HasGraphics()) {
        glFinish();
    }
}

}  // namespace switchback
