/*
 * Registers the animator and the clip player in the type registry that the caller passes in.
 */
#include "engine/types.h"

#include "engine/animator/animator.h"
#include "engine/animator/clip_player.h"
#include "engine/assets/type_registry.h"

namespace switchback {

void RegisterAnimatorTypes(TypeRegistry& types) {
    types.Add<Animator>();
    types.Add<ClipPlayer>();
}

}  // namespace switchback
