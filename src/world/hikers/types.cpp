/*
 * Adds the hiker components to the registry passed in, one call for each type, and keeps no state
 * of its own.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/hikers/hike_end.h"
#include "world/hikers/hiker_ai.h"
#include "world/hikers/hiker_spawner.h"
#include "world/hikers/leave_area.h"

namespace switchback {

void RegisterHikerTypes(TypeRegistry& types) {
    types.Add<HikeEnd>();
    types.Add<HikerAI>();
    types.Add<HikerSpawner>();
    types.Add<LeaveArea>();
}

}  // namespace switchback
