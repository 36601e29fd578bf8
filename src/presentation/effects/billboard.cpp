#include "presentation/effects/billboard.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

void Billboard::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_mode", _mode);
    field("_isStatic", _isStatic);
}

// After the rig and its director have placed the camera.
int Billboard::StepOrder() const {
    return TargetCamera::Order + 2;
}

void Billboard::OnLateFrame() {
    if (_cameraTransform || FindCamera()) {
        Orient();
    }
}

bool Billboard::FindCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return false;
    }
    _cameraTransform = camera->GetTransform();
    _initialForward = GetTransform().Forward();
    if (_isStatic) {
        Destroy(*this);
    }
    return true;
}

void Billboard::Orient() {
    Vector3 forward = _mode == ModeType::Static ? _initialForward : _cameraTransform->Forward();
    if (_mode == ModeType::Vertical) {
        forward = Normalized(Horizontal(forward));
    }
    // Left alone when it is right already, so that what hangs from it can rest.
    constexpr float NoticeableDegrees = 0.01f;
    const Quaternion wanted = LookRotation(forward);
    if (forward != Vectors::Zero && AngleBetween(GetTransform().Rotation(), wanted) > NoticeableDegrees) {
        GetTransform().SetRotation(wanted);
    }
}

}  // namespace switchback
