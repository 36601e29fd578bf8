/*
 * Gathers the type registration of the engine and the game's modules in one function, which main
 * hands to the engine as a callback and which fills the registry it is given.
 */
#include "app/types.h"

#include "engine/types.h"
#include "foundation/types.h"
#include "game/types.h"
#include "navigation/types.h"
#include "presentation/types.h"
#include "services/types.h"
#include "ui/types.h"
#include "world/types.h"

namespace switchback {

void RegisterAllTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterFoundationTypes(types);
    RegisterNavigationTypes(types);
    RegisterGameTypes(types);
    RegisterWorldTypes(types);
    RegisterPresentationTypes(types);
    RegisterInterfaceTypes(types);
    RegisterServiceTypes(types);
}

}  // namespace switchback
