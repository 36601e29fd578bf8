#include "engine/types.h"

#include "engine/animator/types.h"
#include "engine/audio/types.h"
#include "engine/models/types.h"
#include "engine/navmesh/types.h"
#include "engine/physics/types.h"
#include "engine/platform/types.h"
#include "engine/render/types.h"
#include "engine/widgets/types.h"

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
