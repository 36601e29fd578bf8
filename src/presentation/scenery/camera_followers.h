#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

/// Keeps a sky dome centred on the point that the camera follows, and turns it with the camera.
class SkyboxTracker : public Component {
protected:
    void OnLateFrame() override;
};

/// Keeps a water plane at its starting height, centred where the camera's line of sight meets it.
class WaterTrackCameraTargetPosition : public Component {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Vector3 _startPosition;
};

}  // namespace switchback
