/*
 * Finds components below or above a component's object, makes inactive copies, and spells out
 * hierarchy paths. The look-ups by name all go through `detail::ChildrenNamed`, which first
 * collects every `T` and then filters by object name, so their cost follows the number of `T`
 * found and not the number of matches.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/scene/object_extender.h"
#include "foundation/scene/transform_extender.h"

namespace switchback {
namespace detail {

inline Inactive InactiveRule(bool includeInactive) {
    return includeInactive ? Inactive::Include : Inactive::Skip;
}

// Each hit is seen as a `Component` to read its name, so `T` itself need not declare `Name`. The
// ones that stay keep the order in which the search found them.
template <class T, class TNameTest>
std::vector<Ref<T>> ChildrenNamed(const Component& component, bool includeInactive, TNameTest isWanted) {
    std::vector<Ref<T>> found = component.Owner().FindAllInChildren<T>(InactiveRule(includeInactive));
    std::erase_if(found, [&](const Ref<T>& each) { return !isWanted(each.template As<Component>()->Name()); });
    return found;
}

}  // namespace detail

/// The look-ups begin with the component's own object; names are those of scene objects, and their case counts.
namespace ComponentExtender {

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenByName(const Component& component, std::string_view name,
                                                  bool includeInactive = false) {
    // The lambda refers to `name` without copying it, which is enough because the filter has
    // finished before this returns.
    return detail::ChildrenNamed<T>(component, includeInactive, [&](std::string_view each) { return each == name; });
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenByNameStartsWith(const Component& component, std::string_view name,
                                                            bool includeInactive = false) {
    // "Lamp" keeps "Lamp" and "Lamp2" but not "lamp". An empty `name` starts every name, so it
    // filters nothing out.
    return detail::ChildrenNamed<T>(component, includeInactive,
                                    [&](std::string_view each) { return each.starts_with(name); });
}

template <class T>
Ref<T> GetComponentInChildrenByName(const Component& component, std::string_view name, bool includeInactive = false) {
    // Builds the whole list even though just its first entry is returned.
    const std::vector<Ref<T>> found = GetComponentsInChildrenByName<T>(component, name, includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <class T>
Ref<T> GetComponentInParent(const Component& component, bool includeInactive = false) {
    return component.Owner().FindInParents<T>(detail::InactiveRule(includeInactive));
}

/// A copy that is inactive and has run none of its steps. An active source is disabled and enabled once.
template <class TComponent>
Ref<TComponent> InstantiateInactive(const Ref<TComponent>& original,
                                    const Placement& placement = {.keep = KeepPose::World}) {
    // The scope needs a name: a temporary would end with its own statement and restore the source
    // before the copying. As it stands, the returned copy is built first and the source gets its
    // active state back after that.
    const DeactivatedScope deactivated(original->Owner());
    return MakeCopy(original, placement);
}

template <class TComponent>
Ref<TComponent> InstantiateInactive(const Ref<TComponent>& original, Vector3 position, Quaternion rotation) {
    // Leaves `keep` at the default of `Placement`. The `KeepPose::World` of the overload above
    // applies only when no placement is passed at all.
    return InstantiateInactive(original, {.position = position, .rotation = rotation});
}

inline std::string GetFullPath(const Component& component) {
    return TransformExtender::GetFullPath(component.GetTransform());
}

inline std::string GetFullPathIndexes(const Component& component) {
    return TransformExtender::GetFullPathIndexes(component.GetTransform());
}

}  // namespace ComponentExtender
}  // namespace switchback
