#include "world/types.h"

#include "world/characters/types.h"
#include "world/items/types.h"
#include "world/player/types.h"
#include "world/terrain/types.h"

namespace switchback {

void RegisterWorldTypes(TypeRegistry& types) {
    RegisterCharacterTypes(types);
    RegisterItemTypes(types);
    RegisterPlayerTypes(types);
    RegisterTerrainTypes(types);
}

}  // namespace switchback
