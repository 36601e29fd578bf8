/*
 * Describes where a transform stands in its hierarchy, by sibling indexes or by names, from the
 * root or from a given ancestor.
 */
#include "foundation/scene/transform_extender.h"

namespace switchback::TransformExtender {

std::string GetFullPathIndexes(const Transform& transform) {
    const std::string index = std::to_string(transform.SiblingIndex());
    return transform.Parent() ? GetFullPathIndexes(*transform.Parent()) + "/" + index : index;
}

std::optional<std::string> GetRelativePath(const Transform& transform, const Ref<Transform>& from) {
    if (!from) {
        return GetFullPath(transform);
    }
    if (from == &transform) {
        return "";
    }
    if (!transform.IsUnder(*from)) {
        return std::nullopt;
    }
    // From "Level" to "Level/Camp/Tent" this drops 5 characters and the slash, which leaves
    // "Camp/Tent".
    return GetFullPath(transform).substr(GetFullPath(*from).size() + 1);
}

}  // namespace switchback::TransformExtender
