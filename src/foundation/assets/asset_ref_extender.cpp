/*
 * Makes copies through the asset store and marks each with a component that hands it back to the
 * store on destruction.
 */
#include "foundation/assets/asset_ref_extender.h"

namespace switchback {
namespace {

Ref<SceneObject> InstantiateWithRelease(const AssetReference& reference, const Placement& placement) {
    // When the store throws, nothing has been attached yet, and the error goes straight to the
    // caller of SafeInstantiate.
    const Ref<SceneObject> copy = AssetStore::Get().Instantiate(reference, placement);
    copy->Attach<AssetReleaseOnDestroy>()->Activated = true;
    return copy;
}

}  // namespace

void AssetReleaseOnDestroy::OnDestroy() {
    // False unless InstantiateWithRelease set it, so a component attached elsewhere stays silent.
    if (Activated) {
        AssetStore::Get().ReleaseInstance(Owner());
    }
}

Ref<SceneObject> AssetRefExtender::SafeInstantiate(const AssetReference& reference, const Ref<Transform>& parent) {
    return InstantiateWithRelease(reference, {.parent = parent});
}

Ref<SceneObject> AssetRefExtender::SafeInstantiate(const AssetReference& reference, Vector3 position,
                                                   Quaternion rotation, const Ref<Transform>& parent) {
    return InstantiateWithRelease(reference, {parent, position, rotation});
}

}  // namespace switchback
