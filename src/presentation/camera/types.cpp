/*
 * Registers the camera types with the registry that the caller passes in, one `Add` per type, and
 * keeps no state of its own.
 */
#include "presentation/types.h"

#include "engine/assets/type_registry.h"
#include "presentation/camera/camera_bounds.h"
#include "presentation/camera/camera_raycaster.h"
#include "presentation/camera/camera_zones.h"
#include "presentation/camera/game_camera.h"
#include "presentation/camera/observation_mode.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

// A new camera type needs its header among the includes above and a line here.
void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<GameCamera>();
    types.Add<TargetCamera>();
    types.Add<CameraBounds>();
    types.Add<CameraBoundsGroup>();
    types.Add<CameraProfileRegistrant>();
    types.Add<CameraProfileTrigger>();
    types.Add<CameraRaycaster>();
    types.Add<CameraYawSpeedOverrideTrigger>();
    types.Add<ObservationMode>();
}

}  // namespace switchback
