/*
 * Ties camera changes to zones and to the lifetime of objects. Two of the components hand a
 * profile to the director and take it back, one on entering and leaving a zone, the other on being
 * enabled and disabled; the third swaps the director's yaw smoothing for its own and restores it.
 * Each keeps the director it used, so that leaving acts on that same one and does nothing if no
 * entry took effect.
 */
#include "presentation/camera/camera_zones.h"

#include "engine/scene/transform.h"
#include "presentation/camera/game_camera.h"

namespace switchback {

void CameraProfileTrigger::Fields(FieldVisitor& field) {
    CameraTrigger::Fields(field);
    field("_profile", _profile);
}

void CameraProfileTrigger::OnCreate() {
    CameraTrigger::OnCreate();
    if (_profile) {
        _profile->SetContext(GetTransform(), TargetTransform());
    }
}

void CameraProfileTrigger::OnCameraEnter() {
    CameraTrigger::OnCameraEnter();
    if (IsInside()) {
        _director = GameCamera::Instance();
        _director->RegisterProfile(_profile);
    }
}

void CameraProfileTrigger::OnCameraExit() {
    CameraTrigger::OnCameraExit();
    if (_director) {
        _director->UnregisterProfile(_profile);
    }
}

void CameraProfileRegistrant::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_targetTransform", _targetTransform);
    field("_profile", _profile);
}

void CameraProfileRegistrant::OnCreate() {
    if (_profile) {
        _profile->SetContext(GetTransform(), _targetTransform);
    }
}

void CameraProfileRegistrant::OnEnable() {
    _director = GameCamera::Instance();
    _director->RegisterProfile(_profile);
}

void CameraProfileRegistrant::OnDisable() {
    if (_director) {
        _director->UnregisterProfile(_profile);
    }
}

void CameraYawSpeedOverrideTrigger::Fields(FieldVisitor& field) {
    CameraTrigger::Fields(field);
    field("_smoothTime", _smoothTime);
    field("_smoothMaxSpeed", _smoothMaxSpeed);
}

void CameraYawSpeedOverrideTrigger::OnCameraEnter() {
    CameraTrigger::OnCameraEnter();
    if (!IsInside()) {
        return;
    }
    _director = GameCamera::Instance();
    _enteredSmoothTime = _director->YawSmoothTime();
    _enteredSmoothMaxSpeed = _director->YawSmoothMaxSpeed();
    // An unset option keeps the director's own value: with only a smooth time of 0.3 authored, and
    // 0.75 and 20 found, the camera turns with 0.3 and 20.
    _director->SetYawSmoothTime(_smoothTime.value_or(_enteredSmoothTime));
    _director->SetYawSmoothMaxSpeed(_smoothMaxSpeed.value_or(_enteredSmoothMaxSpeed));
}

void CameraYawSpeedOverrideTrigger::OnCameraExit() {
    CameraTrigger::OnCameraExit();
    // Emptying the field makes a repeated exit do nothing, so the saved values are put back at
    // most once per entry.
    if (const Ref<GameCamera> director = std::exchange(_director, nullptr)) {
        director->SetYawSmoothTime(_enteredSmoothTime);
        director->SetYawSmoothMaxSpeed(_enteredSmoothMaxSpeed);
    }
}

}  // namespace switchback
