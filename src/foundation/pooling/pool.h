#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/routines/task.h"
#include "engine/scene/scene.h"
#include "foundation/pooling/poolable_behaviour.h"
#include "foundation/scene/singleton.h"

namespace switchback {

/// Keeps copies of scene objects for reuse, for the whole run. The copy that came back last goes out first.
///
/// A new copy starts from the original's pose and a reused one from wherever it was returned, so pass a pose when it
/// matters. `worldPositionStays` concerns only a reused copy.
class Pool : public Singleton<Pool> {
public:
    bool UseDontDestroyOnLoad() const override { return true; }

    /// A reused copy stays under the pool's object.
    template <std::derived_from<IPoolable> TPoolItem>
    Ref<TPoolItem> Spawn(const Ref<TPoolItem>& original) {
        return SpawnCopy(*original, std::nullopt).template As<TPoolItem>();
    }

    template <std::derived_from<IPoolable> TPoolItem>
    Ref<TPoolItem> Spawn(const Ref<TPoolItem>& original, const Ref<Transform>& parent, bool worldPositionStays) {
        return SpawnCopy(*original, Placement{.parent = parent, .keep = KeptPose(worldPositionStays)})
            .template As<TPoolItem>();
    }

    template <std::derived_from<IPoolable> TPoolItem>
    Ref<TPoolItem> Spawn(const Ref<TPoolItem>& original, Vector3 position, Quaternion rotation,
                         const Ref<Transform>& parent = {}, bool worldPositionStays = true) {
        return SpawnCopy(*original, Placement{parent, position, rotation, KeptPose(worldPositionStays)})
            .template As<TPoolItem>();
    }

    /// Takes a copy back; once is enough. An original, or a copy of a destroyed one, is put aside for
    /// `DestroyAllUnspawnedOriginals`.
    void Unspawn(IPoolable& instance);

    /// Makes up to `count` waiting copies, but leaves no more than `maxCumulation` waiting when that is positive.
    /// With `forceActivate` each is spawned once, so that its creation steps run now.
    void Preload(const Ref<IPoolable>& original, int count, bool forceActivate, int maxCumulation = -1);
    /// The hooks of a copy that is being preloaded are running.
    bool IsPreloading() const { return _isPreloadingCount > 0; }

    /// Calls `updateAction` with the original, then with each of its copies, oldest first.
    template <std::derived_from<IPoolable> TPoolItem, std::invocable<TPoolItem&> TAction>
    void ApplyUpdate(const Ref<TPoolItem>& original, TAction updateAction) {
        updateAction(*original);
        for (const Ref<IPoolable>& copy : CopiesOf(original.Id())) {
            if (copy) {
                updateAction(*copy.As<TPoolItem>());
            }
        }
    }

    void NotifyItemDestroyed(const IPoolable& poolItem);

    /// Spawned and waiting ones alike.
    void DestroyAllCopies(const Ref<IPoolable>& original);
    void DestroyAllCopies();
    /// Destroys what `Unspawn` put aside and, a frame later, the waiting copies of every destroyed original.
    Task<> DestroyAllUnspawnedOriginals();

private:
    using Copies = std::vector<Ref<IPoolable>>;

    struct Entry {
        Ref<IPoolable> original;
        Copies copies;   ///< Spawned and waiting, oldest first.
        Copies waiting;  ///< A stack.
    };

    static KeepPose KeptPose(bool worldPositionStays) { return worldPositionStays ? KeepPose::World : KeepPose::Local; }

    Entry& EntryOf(IPoolable& original);
    Copies CopiesOf(ObjectId original) const;
    Ref<IPoolable> SpawnCopy(IPoolable& original, const std::optional<Placement>& placement);
    void PreloadCopy(IPoolable& original, bool forceActivate);

    std::map<ObjectId, Entry> _table;  ///< By the original's id.
    std::vector<Ref<SceneObject>> _unspawnedOriginals;
    int _isPreloadingCount = 0;
};

}  // namespace switchback
