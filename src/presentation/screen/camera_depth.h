#pragma once

#include "engine/render/camera.h"

namespace switchback {

/// Has the camera on its object keep the world's depth, which lets water foam at the shore and fog soften on the
/// ground.
class CameraDepth : public Component {
public:
    void Fields(FieldVisitor& field) override;

    DepthTextureMode Mode() const;
    void SetMode(DepthTextureMode mode);

protected:
    void OnCreate() override { SetMode(_depthTextureMode); }

private:
    DepthTextureMode _depthTextureMode = DepthTextureMode::None;
};

}  // namespace switchback
