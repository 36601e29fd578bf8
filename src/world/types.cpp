#include "world/types.h"

#include "world/activities/types.h"
#include "world/camps/types.h"
#include "world/characters/types.h"
#include "world/economy/types.h"
#include "world/hikers/types.h"
#include "world/items/types.h"
#include "world/objectives/types.h"
#include "world/player/types.h"
#include "world/stations/types.h"
#include "world/terrain/types.h"
#include "world/workers/types.h"

namespace switchback {

void RegisterWorldTypes(TypeRegistry& types) {
    RegisterActivityTypes(types);
    RegisterCampTypes(types);
    RegisterCharacterTypes(types);
    RegisterEconomyTypes(types);
    RegisterHikerTypes(types);
    RegisterItemTypes(types);
    RegisterObjectiveTypes(types);
    RegisterPlayerTypes(types);
    RegisterStationTypes(types);
    RegisterTerrainTypes(types);
    RegisterWorkerTypes(types);
}

}  // namespace switchback
