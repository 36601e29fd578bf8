/*
 * Steers the camera rig each late frame: the registered profiles are blended into one wish, and
 * yaw, pitch, field of view, distance, world bend and offset are each eased towards it. A blended
 * target position is instead handed to the rig, which does its own smoothing. Pans go the same
 * way: a queue of steps moves the position in one profile of very high priority, registered just
 * for the time of the pan.
 */
#include "presentation/camera/game_camera.h"

#include "engine/assets/fields.h"
#include "engine/render/world_bend.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "presentation/camera/camera_raycaster.h"
#include "presentation/camera/target_camera.h"
#include "presentation/screen/camera_post_process.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_player_input.h"
#include "ui/root/game_ui.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr float SmoothSeconds = 0.5f;
constexpr float PanSpeed = 15;  ///< Units a second, on average.

struct DirectorSlot {
    Ref<GameCamera> instance;
};

// The velocity is SmoothDamp's memory between frames, so each eased value needs one of its own.
template <class T>
T Eased(T current, T target, T& velocity) {
    return SmoothDamp(current, target, velocity, SmoothSeconds, Infinity, Time::Delta());
}

void SetJoystickEnabled(bool isEnabled) {
    GameUI::Instance().HUD()->PlayerInput()->SetEnabled(isEnabled);
}

}  // namespace

GameCamera& GameCamera::Instance() {
    const Ref<GameCamera>& instance = PerEngine<DirectorSlot>().instance;
    if (!instance) {
        // An early caller runs the creation step now; it fills the slot that the reference above
        // points to.
        TargetCamera::Instance().Owner().Find<GameCamera>()->OnCreate();
    }
    return *instance;
}

bool GameCamera::HasInstance() {
    return TargetCamera::HasInstance();
}

void GameCamera::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_worldBendController", _worldBendController);
    field("_worldBendMainCamera", _worldBendMainCamera);
    field("_worldBendUICamera", _worldBendUICamera);
    field("_overlayObjectsTransform", _overlayObjectsTransform);
    field("_postProcess", _postProcess);
    field("_cameraRaycaster", _cameraRaycaster);
    field("_offsetPositionTransform", _offsetPositionTransform);
}

// After the rig, so that the world bends about where the pivot has just moved to.
int GameCamera::StepOrder() const {
    return TargetCamera::Order + 1;
}

void GameCamera::OnCreate() {
    // The engine's own call after an early one finds this object in the slot and stops, so the
    // default profile is captured once.
    if (std::exchange(PerEngine<DirectorSlot>().instance, this) == this) {
        return;
    }
    TargetCamera& rig = TargetCamera::Instance();
    _targetCamera = rig;
    if (const Ref<GameCharacterMovement> character = GamePlayer::ControlledBody()) {
        rig.SetTrackedTargetTransform(character->CameraTrackingTransform());
    }

    _worldBendController->SetPivot(rig.TargetTransform());
    _worldBendController->SetManual(true);

    // Taken before any easing, while the rig still has its authored values. It is registered right
    // away, so the blend has something to return to when other profiles leave.
    _defaultProfile = std::make_shared<ConstantCameraProfile>(0, rig.Yaw(), rig.Pitch(), rig.FOV(), rig.Distance(),
                                                              _worldBendController->BendSize(), Vectors::Zero);
    RegisterProfile(_defaultProfile);
    GameUI::Instance().SetScreenSpaceCamera(rig.UICamera(), rig.MainCamera());
}

void GameCamera::OnLateFrame() {
    _blend.Update(_profiles);
    EaseTowardsBlend();
    _worldBendController->Update();
}

void GameCamera::RegisterProfile(std::shared_ptr<ICameraProfile> profile) {
    if (profile && !_profiles.Contains(profile)) {
        _profiles.Add(std::move(profile));
    }
}

void GameCamera::EaseTowardsBlend() {
    TargetCamera& rig = *_targetCamera;
    // Angles take the short way round: from 350 to 10 degrees it is 20 forwards, not 340 back. The
    // time and speed limit are the ones that zones can override.
    rig.SetYaw(
        SmoothDampAngle(rig.Yaw(), _blend.yaw, _smoothYawVelocity, _yawSmoothTime, _yawSmoothMaxSpeed, Time::Delta()));
    rig.SetPitch(Eased(rig.Pitch(), _blend.pitch, _smoothPitchVelocity));
    rig.SetFOV(Eased(rig.FOV(), _blend.fov, _smoothFOVVelocity));
    rig.SetDistance(Eased(rig.Distance(), _blend.distance, _smoothDistanceVelocity));
    _worldBendController->SetBendSize(
        Eased(_worldBendController->BendSize(), _blend.curvature, _smoothCurvatureVelocity));
    _offsetPositionTransform->SetLocalPosition(
        Eased(_offsetPositionTransform->LocalPosition(), _blend.offset, _smoothOffsetVelocity));
    rig.SetTargetPositionOverride(_blend.targetPosition);
}

bool GameCamera::UsesWorldCurvature() const {
    return _worldBendMainCamera->Enabled();
}

void GameCamera::SetUsesWorldCurvature(bool uses) {
    if (uses != UsesWorldCurvature()) {
        _worldBendMainCamera->SetEnabled(uses);
        _worldBendUICamera->SetEnabled(uses);
        _worldBendController->SetEnabled(uses);
    }
}

Tween GameCamera::SetCurvature(bool active, float duration) {
    if (active) {
        // Bending goes on before the tween so that the growth shows, and off only after it, once
        // the bend has reached zero.
        SetUsesWorldCurvature(true);
    }
    // An older tween towards zero, left running, would switch bending off at its end even after a
    // call to turn it on.
    KillTweens(_setCurvatureTweenTarget);
    return TweenProperty(_worldBendController, &WorldBend::BendSize, &WorldBend::SetBendSize,
                         active ? DefaultCurvatureSize : 0.0f, duration)
        .Eased(Ease::OutQuart)
        .Tagged(_setCurvatureTweenTarget)
        .Then([this, active] {
            if (!active) {
                SetUsesWorldCurvature(false);
            }
        });
}

void GameCamera::SetCurvatureInstant(bool active) {
    SetUsesWorldCurvature(active);
    _worldBendController->SetBendSize(active ? DefaultCurvatureSize : 0);
}

void GameCamera::AddToPositionStep(Ref<Transform> target, std::function<Routine()> onTargetReached, float delay) {
    _toPositionSteps.push_back({std::move(target), std::move(onTargetReached)});
    if (!IsPlayingPan()) {
        SetJoystickEnabled(false);
        _toPositionRoutineHandle = StartRoutine(Pan(delay));
    }
}

Routine GameCamera::Pan(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    RegisterProfile(_toPositionCameraProfile);
    // The limit could hold the rig back behind the panned point, so it is lifted, and kept here to
    // be restored.
    const float speedLimit = _targetCamera->PositionSmoothMaxSpeed();
    _targetCamera->SetPositionSmoothMaxSpeed(Infinity);

    for (; !_toPositionSteps.empty(); _toPositionSteps.pop_front()) {
        // A routine of its own: whatever goes wrong in it, the joystick comes back.
        const Ref<Transform> target = _toPositionSteps.front().Target;
        RoutineHandle visit = target ? StartRoutine(Visit(_toPositionSteps.front())) : RoutineHandle();
        // The target is tested again while waiting, so losing it ends the step even if its visit
        // still runs; the kill then stops that visit.
        co_await Until([&] { return !target || !visit.IsRunning(); });
        visit.Kill();
    }

    UnregisterProfile(_toPositionCameraProfile);
    _targetCamera->SetPositionSmoothMaxSpeed(speedLimit);
    SetJoystickEnabled(true);
}

Routine GameCamera::Visit(ToPositionStep step) {
    const Vector3 start = _targetCamera->TargetPosition();
    // Until this line the shared profile still holds the point where the last visit left it.
    _toPositionCameraProfile->position = start;
    // A target 30 units away takes 2 seconds. The time is fixed at the start, but the end point is
    // read anew on each tick, so a moving target is still met.
    co_await TweenValue(*this, 0.0f, 1.0f, Distance(start, step.Target->Position()) / PanSpeed,
                        [profile = _toPositionCameraProfile, start, target = step.Target](float progress) {
                            profile->position = Lerp(start, target->Position(), progress);
                        })
        .TiedTo(step.Target);
    if (step.OnTargetReached) {
        co_await step.OnTargetReached();
    }
}

}  // namespace switchback
