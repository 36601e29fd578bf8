#pragma once

#include <source_location>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/log.h"

namespace switchback::DebugUtils {

constexpr bool ShowLogs() {
    return true;
}

/// Writes "context ► message". `LogType::Assert` writes nothing; `LogType::Exception` is a NotSupportedError.
void Log(std::string_view message, std::string_view context, LogType logType = LogType::Log,
         std::source_location where = std::source_location::current());

/// The diagonals of a square that faces along `normal`, shown for `duration` seconds.
void DrawCross(Vector3 center, float size, Color color, Vector3 normal = Vectors::Up, float duration = 0.0f,
               bool depthTest = false);
/// The outline of a rectangle of `size.x` by `size.z` that faces along `normal`.
void DrawRect(Vector3 center, Vector3 size, Color color, Vector3 normal = Vectors::Up, float duration = 0.0f,
              bool depthTest = false);

}  // namespace switchback::DebugUtils
