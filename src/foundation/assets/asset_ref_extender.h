#pragma once

#include "engine/assets/asset_store.h"

namespace switchback {

/// Tells the asset store when the copy that it sits on is gone.
class AssetReleaseOnDestroy : public Component {
public:
    /// Set only on what the store itself has made; not a field, so that a copy of such a copy releases nothing.
    bool Activated = false;

protected:
    void OnDestroy() override;
};

/// Each loads and copies a template inside the call, and has the copy released when it is destroyed. A template that
/// cannot be loaded throws.
namespace AssetRefExtender {

/// With the template's own local pose.
Ref<SceneObject> SafeInstantiate(const AssetReference& reference, const Ref<Transform>& parent = {});
/// At a pose in the world.
Ref<SceneObject> SafeInstantiate(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                 const Ref<Transform>& parent = {});

/// The copy's `T`; empty when it has none, though the copy stays.
template <class T>
Ref<T> SafeInstantiate(const AssetReference& reference, Vector3 position, Quaternion rotation,
                       const Ref<Transform>& parent = {}) {
    return SafeInstantiate(reference, position, rotation, parent)->Find<T>();
}

}  // namespace AssetRefExtender
}  // namespace switchback
