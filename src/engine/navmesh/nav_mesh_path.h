#pragma once

#include <limits>
#include <vector>

#include "engine/math/vector.h"

namespace switchback {

enum class NavMeshPathStatus {
    Complete,
    Partial,  ///< Ends at the reachable point nearest to the goal.
    Invalid,
};

/// The answer to a path query. Reusing one saves its allocation.
struct NavMeshPath {
    /// From the start to the end, both included. A link shows as two corners: its entry, then its exit.
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

/// The answer to a nearest-point query; infinite when nothing was found.
struct NavMeshHit {
    Vector3 position{std::numeric_limits<float>::infinity()};
    float distance = std::numeric_limits<float>::infinity();
};

}  // namespace switchback
