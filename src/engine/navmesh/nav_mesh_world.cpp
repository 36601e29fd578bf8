/*
 * Keeps the navigation meshes in line with obstacles and links, and moves the agents once per
 * Agents phase. Obstacles that moved wait in a list until the next step or the next call of
 * Meshes, whichever is first.
 */
#include "engine/navmesh/nav_mesh_world.h"

#include "engine/navmesh/nav_mesh_agent.h"
#include "engine/navmesh/nav_mesh_obstacle.h"
#include "engine/navmesh/off_mesh_link.h"
#include "engine/scene/time.h"

namespace switchback {

NavMeshSet& NavMeshWorld::Meshes() {
    NavMeshWorld& world = PerEngine<NavMeshWorld>();
    if (!world._movedObstacles.empty()) {
        world.FollowMovedObstacles();
    }
    return world._meshes;
}

void NavMeshWorld::Step(Phase phase) {
    if (phase != Phase::Agents) {
        return;
    }
    // Obstacles go first, so that agents advance on meshes that are up to date.
    FollowMovedObstacles();
    if (Time::Delta() > 0.0f) {
        AdvanceAgents(Time::Delta());
    }
}

void NavMeshWorld::AdvanceAgents(float deltaTime) {
    // All agents see each other as they were before any of them moved, so that their order does not matter.
    _walkers.clear();
    for (const Ref<NavMeshAgent>& agent : _agents) {
        _walkers.push_back(agent->AsWalker());
    }
    // _walkers was filled in the order of _agents, so one index fits both.
    for (std::size_t index = 0; index < _agents.size(); ++index) {
        Guarded([&] { _agents[index]->Advance(deltaTime, _walkers, index); });
    }
}

void NavMeshWorld::FollowMovedObstacles() {
    // The list is emptied before the loop, so an obstacle added meanwhile waits for the next round
    // and cannot disturb this one.
    for (const Ref<NavMeshObstacle>& obstacle : std::exchange(_movedObstacles, {})) {
        if (obstacle) {
            obstacle->FollowTransform();
        }
    }
}

void NavMeshWorld::GatherLinks() {
    std::vector<Crossing> crossings;
    for (const Ref<OffMeshLink>& link : _links) {
        crossings.insert(crossings.end(), link->_crossings.begin(), link->_crossings.end());
    }
    _meshes.SetCrossings(crossings);
}

}  // namespace switchback
