#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Keeps its object under the camera's pivot, at a height that rises slowly and sinks quickly with the ground there.
class DynamicFogCameraTracking : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float OffsetY = 1.0f;  ///< Above the ground.
    float MinY = 1.0f;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float _velocity = 0.0f;
};

}  // namespace switchback
