#pragma once

#include <optional>

#include "presentation/camera/camera_trigger.h"
#include "presentation/camera/generic_camera_profile.h"

namespace switchback {

class GameCamera;

/// Has its profile registered with the director while the tracked point is inside.
class CameraProfileTrigger : public CameraTrigger {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnCameraEnter() override;
    void OnCameraExit() override;

private:
    AnyCameraProfile _profile;

    Ref<GameCamera> _director;
};

/// Has its profile registered with the director while it is enabled.
class CameraProfileRegistrant : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraTargetTransform _targetTransform = CameraTargetTransform::CameraTarget;
    AnyCameraProfile _profile;

    Ref<GameCamera> _director;
};

/// Changes how fast the camera turns while the tracked point is inside, and on leaving puts back what it found.
class CameraYawSpeedOverrideTrigger : public CameraTrigger {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCameraEnter() override;
    void OnCameraExit() override;

private:
    std::optional<float> _smoothTime;
    std::optional<float> _smoothMaxSpeed;

    Ref<GameCamera> _director;
    float _enteredSmoothTime = 0.0f;
    float _enteredSmoothMaxSpeed = 0.0f;
};

}  // namespace switchback
