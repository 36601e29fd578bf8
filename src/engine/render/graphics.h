#pragma once

#include <memory>
#include <string>

namespace switchback {

class Texture;

struct GraphicsOptions {
    /// Above 1, the edges of triangles are smoothed.
    int samples = 1;
    /// Otherwise the screen is drawn only for CaptureScreen().
    bool drawsEveryFrame = false;
};

/// Whether the running engine can draw. Without graphics everything else works the same.
bool HasGraphics();

/// Gives the running engine graphics that need no display. Throws when the machine has no OpenGL ES 3.0.
void StartOffscreenGraphics(GraphicsOptions options = {});

/// Draws the scene as it is now and gives the screen's pixels. Starts offscreen graphics when there are none.
std::shared_ptr<Texture> CaptureScreen();

/// CaptureScreen() into a PNG file.
void SaveScreenshot(const std::string& filePath);

/// Waits until the last picture is complete, for measuring.
void FinishDrawing();

}  // namespace switchback
