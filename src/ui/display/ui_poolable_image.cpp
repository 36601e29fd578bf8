#include "ui/display/ui_poolable_image.h"

#include "engine/render/camera.h"
#include "engine/widgets/graphics/image.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

Vector3 UIPoolableImage::GetScreenPosition(Vector3 worldPosition) {
    const Ref<Camera> camera = TargetCamera::Instance().MainCamera();
    return camera->WorldToScreenPoint(worldPosition);
}

void UIPoolableImage::OnCreate() {
    _image = Owner().Find<switchback::Image>();
    _originalColor = _image->GetColor();
}

void UIPoolableImage::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    if (_image) {
        _image->SetColor(_originalColor);
    }
}

}  // namespace switchback
