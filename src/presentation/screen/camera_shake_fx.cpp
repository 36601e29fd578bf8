/*
 * Plays one camera shake through the single TargetCamera. Duration is also the switch: at zero or
 * below, as with Off at -1, Play does nothing.
 */
#include "presentation/screen/camera_shake_fx.h"

#include "engine/assets/fields.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

void CameraShakeFX::Fields(FieldVisitor& field) {
    field("Duration", Duration);
    field("Magnitude", Magnitude);
    field("Interval", Interval);
}

void CameraShakeFX::Play() const {
    if (UsesCameraShake()) {
        TargetCamera::Instance().Shake(Duration, Magnitude, Interval);
    }
}

}  // namespace switchback
