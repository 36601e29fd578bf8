/*
 * Writes labelled messages at a chosen level and draws flat shapes as debug lines, both shapes
 * taking their corners from one helper whose order decides which indices form sides and which form
 * diagonals.
 */
#include "foundation/logging/debug_utils.h"

#include "engine/math/quaternion.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/errors.h"

namespace switchback::DebugUtils {
namespace {

/// In order round the rectangle, so that each is opposite the next but one.
std::array<Vector3, 4> CornersOf(Vector3 center, float width, float depth, Vector3 normal) {
    // The offsets are laid out flat, then turned from up to the normal. With width 2, depth 4 and
    // the normal up, the corners lie at (1, 0, 2), (1, 0, -2), (-1, 0, -2) and (-1, 0, 2) from the
    // centre.
    const Quaternion tilt = RotationBetween(Vectors::Up, normal);
    const Vector3 right = tilt * Vector3(width, 0.0f, depth) / 2.0f;
    const Vector3 left = tilt * Vector3(-width, 0.0f, depth) / 2.0f;
    return {center + right, center - left, center - right, center + left};
}

}  // namespace

void Log(std::string_view message, std::string_view context, LogType logType, std::source_location where) {
    const std::string line = fmt::format("{} ► {}", context, message);
    switch (logType) {
        case LogType::Error:
            return LogError(line, where);
        case LogType::Assert:
            return;
        case LogType::Warning:
            return LogWarning(line, where);
        case LogType::Log:
            return LogInfo(line, where);
        case LogType::Exception:
            throw NotSupportedError("A text cannot be logged as an exception.", where);
    }
    // Reached only by a value cast from outside the enum, since each case above leaves.
    throw ArgumentOutOfRangeError(fmt::format("logType: {} is not a log type.", static_cast<int>(logType)), where);
}

void DrawCross(Vector3 center, float size, Color color, Vector3 normal, float duration, bool depthTest) {
    const auto corners = CornersOf(center, size, size, normal);
    DrawDebugLine(corners[0], corners[2], color, duration, depthTest);
    DrawDebugLine(corners[3], corners[1], color, duration, depthTest);
}

void DrawRect(Vector3 center, Vector3 size, Color color, Vector3 normal, float duration, bool depthTest) {
    const auto corners = CornersOf(center, size.x, size.z, normal);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner back to the first.
        DrawDebugLine(corners[i], corners[(i + 1) % corners.size()], color, duration, depthTest);
    }
}

}  // namespace switchback::DebugUtils
