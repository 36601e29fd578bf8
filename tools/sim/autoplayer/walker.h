#pragma once

#include <cstddef>

#include "engine/navmesh/nav_mesh_path.h"

namespace switchback {

/// On foot; never less than the straight distance.
float LengthOfWay(Vector3 from, Vector3 to);

/// Finds the player's way over the navigation mesh, and round whoever stands in it.
class Walker {
public:
    /// The direction to push in this frame.
    Vector3 Steer(Vector3 position, Vector3 destination);

private:
    void Plan(Vector3 position, Vector3 destination);
    void WatchProgress(Vector3 position);

    NavMeshPath _path;
    std::size_t _nextCorner = 0;
    Vector3 _destination;
    double _planTime = -Infinity;

    Vector3 _checkpoint;
    double _checkpointTime = 0;
    double _sidestepEnd = 0;
    std::size_t _sidestep = 0;
};

}  // namespace switchback
