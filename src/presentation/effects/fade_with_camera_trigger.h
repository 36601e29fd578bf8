#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class CameraTrigger;

/// Deactivates some objects, such as a roof, while the camera is inside a trigger.
class FadeWithCameraTrigger : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;

private:
    void SetObjectsActive(bool isActive) const;

    Ref<CameraTrigger> _cameraTrigger;
    std::vector<Ref<SceneObject>> _objectsToFade;
};

}  // namespace switchback
