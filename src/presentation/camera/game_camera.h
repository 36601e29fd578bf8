#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "presentation/camera/camera_blend.h"

namespace switchback {

class CameraBend;
class CameraPostProcess;
class CameraRaycaster;
class TargetCamera;
class WorldBend;

/// The camera director. It eases the rig on its object towards what the registered profiles ask for, and pans to
/// points of interest.
class GameCamera : public Component {
public:
    static constexpr float DefaultCurvatureSize = 8.72f;

    /// Also before its creation step.
    static GameCamera& Instance();
    /// Whether there is a rig.
    static bool HasInstance();

    void Fields(FieldVisitor& field) override;
    int StepOrder() const override;

    const Ref<Transform>& OverlayObjectsTransform() const { return _overlayObjectsTransform; }
    const Ref<CameraPostProcess>& PostProcess() const { return _postProcess; }
    const Ref<switchback::CameraRaycaster>& CameraRaycaster() const { return _cameraRaycaster; }
    /// Its local position is the blended offset.
    const Ref<Transform>& Offset() const { return _offsetPositionTransform; }

    /// Registering twice does nothing.
    void RegisterProfile(std::shared_ptr<ICameraProfile> profile);
    void UnregisterProfile(const std::shared_ptr<ICameraProfile>& profile) { _profiles.Remove(profile); }
    /// The rig as it was authored, at priority 0. Setting it does not register it.
    const std::shared_ptr<ConstantCameraProfile>& DefaultProfile() const { return _defaultProfile; }
    void SetDefaultProfile(std::shared_ptr<ConstantCameraProfile> profile) { _defaultProfile = std::move(profile); }
    const CameraBlend& Blend() const { return _blend; }

    float YawSmoothTime() const { return _yawSmoothTime; }
    void SetYawSmoothTime(float seconds) { _yawSmoothTime = seconds; }
    float YawSmoothMaxSpeed() const { return _yawSmoothMaxSpeed; }
    void SetYawSmoothMaxSpeed(float degreesPerSecond) { _yawSmoothMaxSpeed = degreesPerSecond; }

    bool UsesWorldCurvature() const;
    void SetUsesWorldCurvature(bool uses);
    Tween SetCurvature(bool active, float duration);
    void SetCurvatureInstant(bool active);

    /// Queues a pan to the target, where the camera stays for as long as the routine from `onTargetReached` runs. The
    /// joystick is off until the last pan has ended. `delay` counts only when no pan is under way.
    void AddToPositionStep(Ref<Transform> target, std::function<Routine()> onTargetReached, float delay = 0);
    bool IsPlayingPan() const { return _toPositionRoutineHandle.IsRunning(); }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct ToPositionStep {
        Ref<Transform> Target;
        std::function<Routine()> OnTargetReached;
    };

    struct ToPositionCameraProfile : ICameraProfile {
        int Priority() const override { return 1'000'000'000; }
        std::optional<Vector3> TargetPosition() const override { return position; }

        Vector3 position;
    };

    void EaseTowardsBlend();
    Routine Pan(float delay);
    Routine Visit(ToPositionStep step);

    Ref<WorldBend> _worldBendController;
    Ref<CameraBend> _worldBendMainCamera;
    Ref<CameraBend> _worldBendUICamera;
    Ref<Transform> _overlayObjectsTransform;
    Ref<CameraPostProcess> _postProcess;
    Ref<switchback::CameraRaycaster> _cameraRaycaster;
    Ref<Transform> _offsetPositionTransform;

    Ref<TargetCamera> _targetCamera;
    TweenToken _setCurvatureTweenTarget;
    CameraProfiles _profiles;
    std::shared_ptr<ConstantCameraProfile> _defaultProfile;
    CameraBlend _blend;
    float _smoothYawVelocity = 0;
    float _smoothPitchVelocity = 0;
    float _smoothFOVVelocity = 0;
    float _smoothDistanceVelocity = 0;
    float _smoothCurvatureVelocity = 0;
    Vector3 _smoothOffsetVelocity;
    float _yawSmoothTime = 0.75f;
    float _yawSmoothMaxSpeed = 20;

    std::shared_ptr<ToPositionCameraProfile> _toPositionCameraProfile = std::make_shared<ToPositionCameraProfile>();
    RoutineHandle _toPositionRoutineHandle;
    std::deque<ToPositionStep> _toPositionSteps;
};

}  // namespace switchback
