/*
 * Adds NavMeshAgent, NavMeshObstacle and OffMeshLink to the type registry that the caller passes
 * in.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/navmesh/nav_mesh_agent.h"
#include "engine/navmesh/nav_mesh_obstacle.h"
#include "engine/navmesh/off_mesh_link.h"

namespace switchback {

void RegisterNavMeshTypes(TypeRegistry& types) {
    types.Add<NavMeshAgent>();
    types.Add<NavMeshObstacle>();
    types.Add<OffMeshLink>();
}

}  // namespace switchback
