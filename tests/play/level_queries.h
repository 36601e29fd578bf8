#pragma once

#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "game/levels/normal_level.h"

namespace switchback {

/// Active or not.
template <class T>
std::vector<Ref<T>> AllInLevel() {
    return NormalLevel::Current()->Owner().FindAllInChildren<T>(Inactive::Include);
}

/// Its path from the root, for failure messages.
inline std::string PathOf(const Transform& transform) {
    return (transform.Parent() ? PathOf(*transform.Parent()) + "/" : "") + transform.Name();
}

inline std::string PathOf(const Component& component) {
    return PathOf(component.GetTransform());
}

}  // namespace switchback
