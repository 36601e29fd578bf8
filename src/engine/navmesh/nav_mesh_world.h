#pragma once

#include <vector>

#include "engine/navmesh/detail/avoidance.h"
#include "engine/navmesh/nav_mesh_set.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/ref.h"

namespace switchback {

class NavMeshAgent;
class NavMeshObstacle;
class OffMeshLink;

/// The scene's navigation meshes, and the obstacles, links and agents on them.
class NavMeshWorld : public System {
public:
    /// The running engine's meshes, with every obstacle where it is now.
    static NavMeshSet& Meshes();

    void Step(Phase phase) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class OffMeshLink;

    void AdvanceAgents(float deltaTime);
    void FollowMovedObstacles();
    void GatherLinks();

    NavMeshSet _meshes;
    std::vector<Ref<NavMeshAgent>> _agents;
    std::vector<Ref<NavMeshObstacle>> _movedObstacles;
    std::vector<Ref<OffMeshLink>> _links;
    std::vector<Walker> _walkers;  ///< One for each agent, during the step.
};

}  // namespace switchback
