/*
 * Fits a camera to an interface rectangle in each frame and switches the camera on and off with
 * the component. The orthographic size is derived from the stored reference size each time, so the
 * scaling does not build up over frames.
 */
#include "ui/display/ui_camera_viewport.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas.h"

namespace switchback {
namespace {

constexpr float ReferenceHeight = 1920.0f;
constexpr float ReferenceRatio = 1.7777778f;

}  // namespace

void UICameraViewport::Fields(FieldVisitor& field) {
    UICanvasElement::Fields(field);
    field("_camera", _camera);
}

void UICameraViewport::UpdateCamera() {
    const Vector2 screen = ScreenSize();
    // Both sides are divisors below.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const auto [bottomLeft, topLeft, topRight, bottomRight] = _rectTransform->WorldCorners();
    _camera->SetViewport({bottomLeft.x / screen.x, bottomLeft.y / screen.y,
                          std::abs(bottomLeft.x - bottomRight.x) / screen.x,
                          std::abs(bottomLeft.y - topLeft.y) / screen.y});

    // Only screens taller than the reference ratio are corrected. At 1080 by 2400, tallness is
    // 1.25 and the height factor 2400 / 1920 is also 1.25, so the size stays as stored; at 720 by
    // 1280 it becomes two thirds of that.
    const float tallness = std::max(screen.y / screen.x / ReferenceRatio, 1.0f);
    _camera->SetOrthographicSize(screen.y / ReferenceHeight / tallness * _orthographicSize);
}

void UICameraViewport::OnCreate() {
    _rectTransform = Owner().Find<RectTransform>();
    _orthographicSize = _camera->OrthographicSize();
    UICanvasElement::OnCreate();
    // Under a hidden screen it starts disabled without a disable step, and its camera must not draw.
    if (!Enabled()) {
        _camera->SetEnabled(false);
    }
}

void UICameraViewport::OnEnable() {
    _camera->SetEnabled(true);
}

void UICameraViewport::OnDisable() {
    if (_camera) {
        _camera->SetEnabled(false);
    }
}

}  // namespace switchback
