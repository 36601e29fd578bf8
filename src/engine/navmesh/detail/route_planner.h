#pragma once

#include <span>
#include <vector>

#include "engine/navmesh/detail/crossing.h"
#include "engine/navmesh/detail/tiled_mesh.h"

namespace switchback {

/// A stretch of a route that is walked on the mesh.
struct Leg {
    static constexpr int MostPolygons = 2048;
    static constexpr int MostCorners = 256;

    std::vector<dtPolyRef> polygons;
    Vector3 end{0.0f};
    std::vector<Vector3> corners;  ///< On the ground, with both ends.
    float length = 0.0f;
    bool complete = false;
};

/// Legs joined by links: crossing `i` lies between leg `i` and leg `i + 1`.
struct Itinerary {
    std::vector<Leg> legs;
    std::vector<Crossing> crossings;
};

/// The shortest way to the goal, or else to the reachable point nearest to it. There is always at least one leg.
///
/// Links are searched here rather than built into the mesh: Detour only joins neighbouring tiles, and would rebuild
/// them whenever an end moves.
Itinerary PlanItinerary(TiledMesh& mesh, const dtQueryFilter& filter, std::span<const Crossing> crossings,
                        const MeshPoint& start, const MeshPoint& goal);

/// Appends the corners of the taut line from `start` to `end` through the polygons, on the ground, with both ends.
void AppendCorners(TiledMesh& mesh, const Vector3& start, const Vector3& end, std::span<const dtPolyRef> polygons,
                   std::vector<Vector3>& corners);

}  // namespace switchback
