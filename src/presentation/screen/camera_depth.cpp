/*
 * Hands a depth mode to the camera on the same object. Mode reads the camera itself, while the
 * field keeps the value that OnCreate applies.
 */
#include "presentation/screen/camera_depth.h"

#include "engine/assets/fields.h"

namespace switchback {

void CameraDepth::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_depthTextureMode", _depthTextureMode);
}

DepthTextureMode CameraDepth::Mode() const {
    return Owner().Find<Camera>()->DepthMode();
}

void CameraDepth::SetMode(DepthTextureMode mode) {
    _depthTextureMode = mode;
    Owner().Find<Camera>()->SetDepthMode(mode);
}

}  // namespace switchback
