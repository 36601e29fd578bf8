#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace switchback {

struct ViewOptions {
    static const std::string_view Usage;

    /// Throws an `ArgumentError` for a command line that it does not understand.
    static ViewOptions Parse(std::span<const std::string_view> arguments);

    std::vector<std::string> contentPaths;
    std::string outputFile;
    Vector2Int size{540, 960};
    float seconds = 0.0f;
    bool hasGround = false;

    bool placesCamera = false;  ///< One of the following was given.
    std::optional<Vector3> target;
    std::optional<float> distance;
    float pitch = 45.0f;
    float yaw = 0.0f;
    float fieldOfView = 40.0f;
    float bendSize = 0.0f;
};

}  // namespace switchback
