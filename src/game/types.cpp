/*
 * Adds the game's own types to the registry that the caller passes in, and keeps no state itself.
 */
#include "game/types.h"

#include "engine/assets/type_registry.h"
#include "game/boot/boot_scene_loader.h"
#include "game/boot/version_infos.h"
#include "game/data/game_resources.h"
#include "game/data/hiker_data.h"
#include "game/game.h"
#include "game/levels/map_builder.h"
#include "game/levels/normal_level.h"
#include "game/profile/game_profile.h"
#include "game/settings.h"

namespace switchback {

// `MapStaticGround` and `NormalLevelData` have no header of their own name above; they come in
// with the others, so removing an include can break their lines.
void RegisterGameTypes(TypeRegistry& types) {
    types.Add<BootSceneLoader>();
    types.Add<Game>();
    types.Add<GameProfile>();
    types.Add<GameResources>();
    types.Add<HikerData>();
    types.Add<MapBuilder>();
    types.Add<MapStaticGround>();
    types.Add<NormalLevel>();
    types.Add<NormalLevelData>();
    types.Add<Settings>();
    types.Add<VersionInfos>();
}

}  // namespace switchback
