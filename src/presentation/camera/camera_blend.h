#pragma once

#include <memory>
#include <optional>

#include "presentation/camera/camera_profile.h"

namespace switchback {

using CameraProfiles = PriorityQueue<std::shared_ptr<ICameraProfile>>;

/// What the registered profiles ask of the camera, taken together. The highest priority that offers a property counts
/// in full; lower ones only fill what it leaves of a total weight of 1.
struct CameraBlend {
    /// A property that no profile offers, or only with no weight, keeps its value.
    void Update(const CameraProfiles& profiles);

    float yaw = 0;
    float pitch = 0;
    float fov = 0;
    float distance = 0;
    float curvature = 0;
    Vector3 offset;
    /// Not blended: that of the heaviest profile of the highest priority that offers one.
    std::optional<Vector3> targetPosition;
};

}  // namespace switchback
