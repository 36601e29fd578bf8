/*
 * Owns one mesh per agent type along with the cutouts and crossings they share, and answers point
 * and path queries on them. Changes to cutouts merely invalidate the meshes beneath; `MeshOf`
 * refreshes a mesh when it is asked for, so users should get it there. `_revision` tells agents
 * that their route may be out of date.
 */
#include "engine/navmesh/nav_mesh_set.h"

#include <algorithm>

#include "engine/navmesh/detail/route.h"

namespace switchback {

NavMeshSet::NavMeshSet() : _queryRoute(std::make_unique<Route>()) {}

NavMeshSet::~NavMeshSet() = default;

void NavMeshSet::Build(std::span<const NavAgentType> agentTypes, std::span<const NavMeshSource> sources,
                       const Bounds& bounds) {
    Clear();
    const BuildGeometry geometry(sources);
    for (const NavAgentType& agentType : agentTypes) {
        // The position in `_meshes` serves as the agent type's number, so the order matters.
        // Cutouts outlive `Clear` and are carved into the new meshes.
        _meshes.push_back(std::make_shared<TiledMesh>(agentType, geometry, bounds.Min(), bounds.Max(), _cutouts));
    }
}

void NavMeshSet::Clear() {
    _queryRoute->LeaveMesh();
    _meshes.clear();
    ++_revision;
}

bool NavMeshSet::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                                const NavMeshFilter& filter) {
    const std::shared_ptr<TiledMesh>& mesh = MeshOf(filter.AgentType());
    const auto point = mesh ? mesh->Nearest(position, maxDistance, ToDetourFilter(filter)) : std::nullopt;
    if (!point) {
        hit = {};
        return false;
    }
    const Vector3 onGround = mesh->OnGround(point->position);
    hit = {onGround, Distance(onGround, position)};
    return true;
}

bool NavMeshSet::CalculatePath(const Vector3& start, const Vector3& goal, const NavMeshFilter& filter,
                               NavMeshPath& path) {
    if (_queryRoute->Place(MeshOf(filter.AgentType()), filter, start, StartReach)) {
        _queryRoute->Plan(goal, GoalReach, _crossings);
    }
    path.status = _queryRoute->Status();
    if (path.status == NavMeshPathStatus::Invalid) {
        path.corners.clear();
        return false;
    }
    _queryRoute->ReadCorners(path.corners);
    return true;
}

int NavMeshSet::AddCutout(const Cutout& cutout) {
    // Counting starts at 1, which leaves 0 free to mean no cutout.
    _cutouts.emplace(++_lastCutoutNumber, cutout);
    InvalidateUnder(cutout);
    return _lastCutoutNumber;
}

void NavMeshSet::RemoveCutout(int number) {
    // An unknown number yields an empty node and changes nothing. Otherwise the node keeps the
    // cutout alive for the call below.
    if (const auto removed = _cutouts.extract(number)) {
        InvalidateUnder(removed.mapped());
    }
}

void NavMeshSet::InvalidateUnder(const Cutout& cutout) {
    for (const std::shared_ptr<TiledMesh>& mesh : _meshes) {
        mesh->Invalidate(cutout);
    }
    ++_revision;
}

void NavMeshSet::SetCrossings(std::span<const Crossing> crossings) {
    // An equal list leaves the revision alone and so spares agents a check of their routes.
    if (!std::ranges::equal(crossings, _crossings)) {
        _crossings.assign(crossings.begin(), crossings.end());
        ++_revision;
    }
}

const std::shared_ptr<TiledMesh>& NavMeshSet::MeshOf(int agentType) {
    // Gives the returned reference something to refer to when there is no mesh. Other results
    // refer into `_meshes`, so copy the pointer to keep it beyond `Build` or `Clear`.
    static const std::shared_ptr<TiledMesh> NoMesh;
    if (agentType < 0 || agentType >= std::ssize(_meshes)) {
        return NoMesh;
    }
    _meshes[agentType]->Refresh(_cutouts);
    return _meshes[agentType];
}

}  // namespace switchback
