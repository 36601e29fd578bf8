#pragma once

#include <optional>
#include <string>

#include "engine/scene/transform.h"

namespace switchback {

/// A place and a heading in the world.
struct PositionRotation {
    Vector3 position;
    Quaternion rotation;
};

namespace TRExtender {

inline Vector3 GetForward(const PositionRotation& pair) {
    return pair.rotation * Vectors::Forward;
}

}  // namespace TRExtender

namespace TransformExtender {

inline PositionRotation ToTR(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

/// The names from the root down, as "Level/Camp/Tent".
inline std::string GetFullPath(const Transform& transform) {
    return transform.Owner().Path();
}
/// The sibling indexes from the root down, as "0/3/1".
std::string GetFullPathIndexes(const Transform& transform);
/// The names below `from`, or all of them without one. Nothing when `from` is neither the object nor an ancestor.
std::optional<std::string> GetRelativePath(const Transform& transform, const Ref<Transform>& from = {});

}  // namespace TransformExtender
}  // namespace switchback
