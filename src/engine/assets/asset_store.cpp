/*
 * Hands out handles whose loads wait in a queue until FinishLoads, or an earlier wait on the
 * handle, runs them. Copies of a handle share one load record, so a result, failure or release
 * shows in all of them. Use counts are kept by path.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"

namespace switchback {

void ReadField(AssetReference& reference, const FieldReader& reader) {
    reference.path = reader.IsNull() ? "" : reader.Text();
}

void WriteField(const AssetReference& reference, FieldWriter& writer) {
    writer.Text(reference.path);
}

Ref<SceneObject> AssetHandle::WaitForCompletion() const {
    // Loading a scene may destroy whoever holds this handle.
    const std::shared_ptr<Load> load = _load;
    // A load that is done, failed or released is not run again; its stored result is returned.
    if (Status() != StatusType::Loading) {
        return Result();
    }
    try {
        // Ahead of the load: the steps that it runs may wait for this handle, or release it.
        load->status = StatusType::Succeeded;
        if (load->isScene) {
            Scene::Load(load->reference.path);
        } else {
            load->result = Content::LoadTemplate(load->reference.path);
        }
    } catch (const std::exception& error) {
        LogException(error);
        load->failure = std::current_exception();
        // Replaces the early success. The exception is kept and not rethrown, so the caller has to
        // look at the handle.
        load->status = StatusType::Failed;
    }
    return load->result;
}

AssetStore& AssetStore::Get() {
    return PerEngine<AssetStore>();
}

AssetHandle AssetStore::LoadTemplate(const AssetReference& reference) {
    return BeginLoad(reference, false);
}

AssetHandle AssetStore::LoadScene(const AssetReference& reference) {
    return BeginLoad(reference, true);
}

AssetHandle AssetStore::BeginLoad(const AssetReference& reference, bool isScene) {
    // Counted before the load runs, so a failed load also holds a use until its handle is
    // released.
    ++_useCounts[reference.path];
    AssetHandle& handle = _loading.emplace_back();
    handle._load = std::make_shared<AssetHandle::Load>(AssetHandle::Load{reference, isScene});
    return handle;
}

void AssetStore::Release(const AssetHandle& handle) {
    // The status is shared, so a second release through another copy does not lower the count
    // again.
    if (handle.IsValid()) {
        --_useCounts[handle._load->reference.path];
        // A load released while still queued is skipped, as it no longer counts as loading.
        handle._load->status = AssetHandle::StatusType::None;
        handle._load->result = nullptr;
    }
}

Ref<SceneObject> AssetStore::Instantiate(const AssetReference& reference, const Placement& placement) {
    // If this throws, neither the count nor the records have changed.
    const Ref<SceneObject> instance = MakeCopy(Content::LoadTemplate(reference.path), placement);
    ++_useCounts[reference.path];
    _instances.emplace(instance.Id(), reference);
    return instance;
}

bool AssetStore::ReleaseInstance(const Ref<SceneObject>& instance) {
    const auto record = _instances.extract(instance.Id());
    if (record) {
        --_useCounts[record.mapped().path];
        Destroy(instance);
    }
    return !record.empty();
}

int AssetStore::UseCount(const AssetReference& reference) const {
    const auto found = _useCounts.find(reference.path);
    return found == _useCounts.end() ? 0 : found->second;
}

void AssetStore::FinishLoads() {
    // Emptying the queue first leaves loads begun during this loop for the next call, and keeps
    // them from growing the vector being walked.
    for (const AssetHandle& handle : std::exchange(_loading, {})) {
        handle.WaitForCompletion();
    }
}

}  // namespace switchback
