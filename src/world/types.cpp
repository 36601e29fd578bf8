/*
 * Fills one registry by passing it to the registration function of each sub-folder in turn; a new
 * sub-folder needs its call here.
 */
#include "world/types.h"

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
