#include "presentation/camera/types.h"

#include "engine/assets/type_registry.h"
#include "presentation/camera/game_camera.h"
#include "presentation/camera/target_camera.h"

namespace switchback {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<GameCamera>();
    types.Add<TargetCamera>();
}

}  // namespace switchback
