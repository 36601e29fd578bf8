#pragma once

#include <limits>
#include <span>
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

inline float PolylineLength(std::span<const Vector3> corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

/// The answer to a nearest-point query; infinite when nothing was found.
struct NavMeshHit {
    Vector3 position{std::numeric_limits<float>::infinity()};
    float distance = std::numeric_limits<float>::infinity();
};

}  // namespace switchback
