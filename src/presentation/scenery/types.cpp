/*
 * Adds the scenery components to the type registry it is handed, with one call for each type. A
 * new scenery component that should be in the registry needs a call here and its header among the
 * includes.
 */
#include "presentation/types.h"

#include "engine/assets/type_registry.h"
#include "presentation/scenery/camera_followers.h"
#include "presentation/scenery/looping_animations.h"
#include "presentation/scenery/randomizers.h"
#include "presentation/scenery/water_splash_fx_player.h"

namespace switchback {

void RegisterSceneryTypes(TypeRegistry& types) {
    types.Add<SkyboxTracker>();
    types.Add<WaterTrackCameraTargetPosition>();
    types.Add<FloatingAnimation>();
    types.Add<MoveYoyoAnimation>();
    types.Add<ReflectionAnimation>();
    types.Add<ScaleYoyoAnimation>();
    types.Add<RandomizeProp>();
    types.Add<RandomizeTile>();
    types.Add<RandomizeAnimationTime>();
    types.Add<WaterSplashFXPlayer>();
}

}  // namespace switchback
