/*
 * Fills one registry with the types of the engine's sub-folders, by calling the register function
 * of each in turn.
 */
#include "engine/types.h"

namespace switchback {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterNavMeshTypes(types);
    RegisterRenderTypes(types);
    RegisterPlatformTypes(types);
    RegisterPhysicsTypes(types);
    RegisterModelTypes(types);
    RegisterAnimatorTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace switchback
