#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navmesh/detail/route_planner.h"
#include "engine/navmesh/nav_mesh_path.h"

namespace switchback {

/// A place on a mesh and the way from there to a goal. Only the leg before the first link can be walked.
class Route {
public:
    /// The next point to walk to in a straight line.
    struct Waypoint {
        Vector3 position;
        bool endsLeg;
    };

    Route();

    /// Starts over, without a way, at the nearest point within `reach`. When there is none the route is on no mesh.
    bool Place(std::shared_ptr<TiledMesh> mesh, const NavMeshFilter& filter, const Vector3& position, float reach);
    void LeaveMesh();

    /// Null while the route is on no mesh; all operations below need one.
    const TiledMesh* Mesh() const { return _mesh.get(); }

    /// On the ground.
    Vector3 Position() const;
    /// At the height of the polygon, which is cheaper to get.
    Vector3 MeshPosition() const;

    /// Finds the way to the mesh's point nearest to the goal. Invalid when there is none within `reach`.
    void Plan(const Vector3& goal, float reach, std::span<const Crossing> crossings);
    void DropWay();

    NavMeshPathStatus Status() const { return _status; }
    bool EndsAtLink() const { return !_cornersBeyondLeg.empty(); }

    /// Where the whole way ends.
    Vector3 End() const;

    /// False once carving has replaced a polygon on the way.
    bool IsIntact();

    /// Slides along the mesh towards a point; walls are not crossed.
    void MoveTowards(const Vector3& point);

    Waypoint NextWaypoint();

    /// Straightens the start of the way where a later corner is in plain sight. Searching by the edges of large
    /// polygons leaves needless bends.
    void TakeShortcut();

    /// Replaces `corners` with those of the whole way, starting with the position.
    void ReadCorners(std::vector<Vector3>& corners) const;

private:
    /// Whether sliding towards the point would end no further from it than the present position.
    bool SlideGainsOn(const Vector3& point) const;
    void SkipPassedPolygons();
    void SetPolygons(std::span<const dtPolyRef> polygons);
    bool TryShortcut(const Vector3& corner);

    std::shared_ptr<TiledMesh> _mesh;
    dtQueryFilter _filter;
    dtPathCorridor _corridor;
    std::vector<Vector3> _cornersBeyondLeg;  ///< Starting with the first link's entry and exit.
    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
};

}  // namespace switchback
