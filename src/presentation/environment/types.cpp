/*
 * Adds the seven environment components to a type registry in one call. A further component of
 * this group needs its header included and an Add line in the function below, or this call will
 * leave it out of the registry.
 */
#include "presentation/types.h"

#include "engine/assets/type_registry.h"
#include "presentation/environment/dynamic_fog.h"
#include "presentation/environment/dynamic_fog_camera_tracking.h"
#include "presentation/environment/dynamic_fog_height_modifier.h"
#include "presentation/environment/environment_camera_trigger.h"
#include "presentation/environment/environment_lighting.h"
#include "presentation/environment/environment_overrides.h"
#include "presentation/environment/fog_transition.h"

namespace switchback {

void RegisterEnvironmentTypes(TypeRegistry& types) {
    types.Add<DynamicFog>();
    types.Add<DynamicFogCameraTracking>();
    types.Add<DynamicFogHeightModifier>();
    types.Add<EnvironmentCameraTrigger>();
    types.Add<EnvironmentLighting>();
    types.Add<EnvironmentOverrides>();
    types.Add<FogTransition>();
}

}  // namespace switchback
