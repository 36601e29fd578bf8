#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "presentation/camera/camera_target_transform.h"

namespace switchback {

/// Base of the volumes that notice the rig's pivot or the player coming and going. The colliders on and under its
/// object act as one volume. Disabling it with the point inside counts as an exit.
class CameraTrigger : public Component {
public:
    /// Sits beside each of the colliders and reports their contacts.
    class TriggerListener : public Component {
    public:
        void Fields(FieldVisitor& field) override;

        Ref<CameraTrigger> MainScript;

    protected:
        void OnTriggerEnter(Collider& other) override;
        void OnTriggerExit(Collider& other) override;

    private:
        bool Counts(const Collider& other) const;
    };

    void Fields(FieldVisitor& field) override;

    CameraTargetTransform TargetTransform() const { return _targetTransform; }

    Event<> Entered;
    Event<> Exited;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnCameraEnter() { Entered.Raise(); }
    virtual void OnCameraExit() { Exited.Raise(); }
    /// False again after `Entered` when a subscriber has switched the trigger off: the exit has then already run.
    bool IsInside() const { return _triggerEnterCount > 0; }

private:
    void ListenOn(SceneObject& object);
    void SetCollidersEnabled(bool isEnabled);

    CameraTargetTransform _targetTransform = CameraTargetTransform::CameraTarget;

    int _triggerEnterCount = 0;
    std::vector<Ref<Collider>> _colliders;
};

}  // namespace switchback
