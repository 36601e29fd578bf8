#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Keeps `Target` inactive until some time after this component was enabled. Deactivating the object cancels the wait;
/// disabling the component does not.
class DelayActivation : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float Delay = 0.0f;  ///< Seconds, in the time of `UpdateSegment`.
    Ref<SceneObject> Target;
    Segment UpdateSegment = Segment::Frame;

protected:
    void OnCreate() override { Target->SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ActivateLater();

    RoutineHandle _activation;
};

}  // namespace switchback
