#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace switchback {

class FieldReader;
class FieldWriter;

/// Names a template or a scene without loading it. In content: its path, such as "levels/mountain".
struct AssetReference {
    std::string path;

    bool operator==(const AssetReference&) const = default;
};

void ReadField(AssetReference& reference, const FieldReader& reader);
void WriteField(const AssetReference& reference, FieldWriter& writer);

/// One use of an asset, to be polled; copies share it. A load finishes at the start of the next frame.
class AssetHandle {
public:
    enum class StatusType { None, Loading, Succeeded, Failed };

    /// `None` for a default or a released handle.
    StatusType Status() const { return _load ? _load->status : StatusType::None; }
    bool IsValid() const { return Status() != StatusType::None; }
    bool IsDone() const { return Status() != StatusType::Loading; }

    /// The template; empty for a scene, and unless the load has succeeded.
    Ref<SceneObject> Result() const { return _load ? _load->result : nullptr; }
    /// Why it failed. That has also been logged.
    std::exception_ptr Failure() const { return _load ? _load->failure : nullptr; }

    /// Finishes the load inside this call.
    Ref<SceneObject> WaitForCompletion() const;

private:
    friend class AssetStore;

    struct Load {
        AssetReference reference;
        bool isScene = false;
        StatusType status = StatusType::Loading;
        Ref<SceneObject> result;
        std::exception_ptr failure;
    };

    std::shared_ptr<Load> _load;
};

/// Loads templates and scenes by reference and counts their users. Everything ships with the game and is small, so
/// a template that nobody uses stays loaded.
class AssetStore {
public:
    static AssetStore& Get();

    AssetHandle LoadTemplate(const AssetReference& reference);
    /// When it finishes, the scene has replaced the current one.
    AssetHandle LoadScene(const AssetReference& reference);
    void Release(const AssetHandle& handle);

    /// Loads and copies at once; the copy counts as a user until `ReleaseInstance`. Throws when the load fails.
    Ref<SceneObject> Instantiate(const AssetReference& reference, const Placement& placement = {});
    /// Also destroys the copy. False when the store did not make it.
    bool ReleaseInstance(const Ref<SceneObject>& instance);

    int UseCount(const AssetReference& reference) const;

    void FinishLoads();

private:
    AssetHandle BeginLoad(const AssetReference& reference, bool isScene);

    std::vector<AssetHandle> _loading;
    std::map<std::string, int> _useCounts;
    std::map<ObjectId, AssetReference> _instances;
};

}  // namespace switchback
