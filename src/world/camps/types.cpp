/*
 * Enters Camp and Tent in the type registry that the caller hands in.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/camps/camp.h"

namespace switchback {

void RegisterCampTypes(TypeRegistry& types) {
    types.Add<Camp>();
    types.Add<Tent>();
}

}  // namespace switchback
