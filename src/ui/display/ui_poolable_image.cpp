/*
 * Converts world positions to screen pixels for a pooled icon, and gives the icon its first colour
 * back when it returns to the pool.
 */
#include "ui/display/ui_poolable_image.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/image.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

Vector3 UIPoolableImage::GetScreenPosition(Vector3 worldPosition) {
    const Ref<Camera> camera = TargetCamera::Instance().MainCamera();
    const Vector3 point = camera->WorldToScreenPoint(worldPosition);
    // Behind a popup the camera draws into a small texture, which is stretched over the screen.
    if (const std::shared_ptr<RenderTexture>& target = camera->Target()) {
        // For a 180 by 320 texture on a 1080 by 1920 screen, the point (90, 160) becomes (540,
        // 960). Depth does not depend on the texture's size and stays.
        return {Vector2(point) * ScreenSize() / Vector2(target->Width(), target->Height()), point.z};
    }
    return point;
}

void UIPoolableImage::OnCreate() {
    _image = Owner().Find<switchback::Image>();
    // Read once at creation, before a use can tint the image.
    _originalColor = _image->GetColor();
}

void UIPoolableImage::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    if (_image) {
        _image->SetColor(_originalColor);
    }
}

}  // namespace switchback
