#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace switchback {

/// Destroys a scene object with all under it, or a component, at the end of the frame in which `delay` seconds of
/// game time have passed. Asking again, or for something that is gone, does nothing.
void Destroy(const Ref<Object>& object, float delay = 0);
/// The disable and destruction steps run inside this call. The memory stays until the end of the frame.
void DestroyNow(const Ref<Object>& object);
/// Whether its destruction has begun, or is due at the end of this frame.
bool IsAboutToBeDestroyed(const SceneObject& object);

/// Where a copy goes. What is not given is the original's local pose.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vector3> position;     ///< In the world.
    std::optional<Quaternion> rotation;  ///< In the world.
    KeepPose keep = KeepPose::Local;
};

/// What the name of a copy ends in.
inline constexpr std::string_view CopyMark = "(Clone)";

/// The name that a copy, or a copy of a copy, came from.
std::string WithoutCopyMarks(std::string name);

/// Copies a live object or a template with all under it: authored fields with their current values, references inside
/// the tree remapped, `CopyMark` appended to the name. An active copy's creation steps run inside this call.
Ref<SceneObject> MakeCopy(const Ref<SceneObject>& original, const Placement& placement = {});

/// Copies the component's whole object and gives the component's counterpart.
Ref<Component> MakeCopyOfComponent(Component& original, const Placement& placement);
template <std::derived_from<Component> T>
Ref<T> MakeCopy(const Ref<T>& original, const Placement& placement = {}) {
    return MakeCopyOfComponent(*original, placement).template As<T>();
}

namespace Scene {

/// Replaces every root that is not kept by the objects of a scene file, such as "scenes/main". Broken content throws
/// `ContentError` and leaves the scene as it was.
void Load(std::string_view path);

/// Makes the object a root that survives scene loads.
void KeepAcrossLoads(SceneObject& object);

std::vector<Ref<SceneObject>> Roots();

/// The object at a path of names from a root, active or not.
Ref<SceneObject> FindObject(std::string_view path);

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (Ref<T> found = root->FindInChildren<T>(inactive)) {
            return found;
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        for (Ref<T>& found : root->FindAllInChildren<T>(inactive)) {
            all.push_back(std::move(found));
        }
    }
    return all;
}

}  // namespace Scene
}  // namespace switchback
