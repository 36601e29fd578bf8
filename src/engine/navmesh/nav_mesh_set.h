#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/navmesh/detail/crossing.h"
#include "engine/navmesh/detail/cutout.h"
#include "engine/navmesh/nav_mesh_filter.h"
#include "engine/navmesh/nav_mesh_path.h"
#include "engine/navmesh/nav_mesh_settings.h"
#include "engine/navmesh/nav_mesh_source.h"

namespace switchback {

class Route;
class TiledMesh;

/// The navigation meshes, one for each agent type, with the holes and links that all of them share.
class NavMeshSet {
public:
    /// How far from the mesh the start and the goal of a path may lie.
    static constexpr float StartReach = 5.0f;
    static constexpr float GoalReach = 20.0f;

    NavMeshSet();
    ~NavMeshSet();

    /// Builds a mesh for each agent type from what lies within the bounds, in place of the present ones.
    void Build(std::span<const NavAgentType> agentTypes, std::span<const NavMeshSource> sources, const Bounds& bounds);
    void Clear();

    /// Finds the mesh's nearest point within `maxDistance`, at the height of the real ground.
    bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, const NavMeshFilter& filter);

    /// True for a complete and for a partial path; otherwise `path` is left invalid and without corners.
    bool CalculatePath(const Vector3& start, const Vector3& goal, const NavMeshFilter& filter, NavMeshPath& path);

    // The rest serves obstacles, links and agents.

    /// Returns the number by which the cutout is removed again.
    int AddCutout(const Cutout& cutout);
    void RemoveCutout(int number);

    void SetCrossings(std::span<const Crossing> crossings);
    std::span<const Crossing> Crossings() const { return _crossings; }

    /// With all carving done; null when the type has no mesh.
    const std::shared_ptr<TiledMesh>& MeshOf(int agentType);

    /// Grows with every change to the meshes, their holes or their links.
    int Revision() const { return _revision; }

private:
    void InvalidateUnder(const Cutout& cutout);

    std::vector<std::shared_ptr<TiledMesh>> _meshes;
    std::map<int, Cutout> _cutouts;
    std::vector<Crossing> _crossings;
    std::unique_ptr<Route> _queryRoute;
    int _lastCutoutNumber = 0;
    int _revision = 0;
};

}  // namespace switchback
