/*
 * Hands the bend's pivot and strength to the engine's RenderScene, and flags the cameras that show
 * it. WorldBend does the first on enabling and, unless manual, in each late frame; CameraBend does
 * the second.
 */
#include "engine/render/world_bend.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/detail/render_scene.h"
#include "engine/scene/transform.h"

namespace switchback {

namespace {

constexpr float StrengthPerSize = 0.0005f;

}  // namespace

void WorldBend::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("pivot", _pivot);
    field("bendSize", _bendSize);
    field("isManual", _isManual);
}

void WorldBend::Update() {
    if (IsActiveAndEnabled()) {
        const Vector3 pivot = (_pivot ? *_pivot : GetTransform()).Position();
        // The pivot's height is left out. A bend size of 10 gives a strength of 0.005.
        PerEngine<RenderScene>().SetBend({.pivot = {pivot.x, pivot.z}, .strength = _bendSize * StrengthPerSize});
    }
}

void WorldBend::OnLateFrame() {
    if (!_isManual) {
        Update();
    }
}

void WorldBend::OnDisable() {
    // Without this the scene would keep the last strength it was given.
    PerEngine<RenderScene>().SetBend({});
}

void CameraBend::OnEnable() {
    SetCameraBends(true);
}

void CameraBend::OnDisable() {
    SetCameraBends(false);
}

void CameraBend::SetCameraBends(bool bends) const {
    if (const Ref<Camera> camera = Owner().Find<Camera>()) {
        camera->_bends = bends;
    }
}

}  // namespace switchback
