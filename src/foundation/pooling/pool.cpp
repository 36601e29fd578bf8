/*
 * Keeps one row per original, holding its living copies and a stack of those that wait.
 * `SpawnCopy` takes from the stack or makes a new copy, and `Unspawn` pushes the copy back.
 * Destroyed copies leave `copies` through `NotifyItemDestroyed` but may linger in `waiting`, so
 * whoever uses the stack weeds them out. Hooks and destruction can call back into the pool, and
 * the order of steps in several methods depends on that.
 */
#include "foundation/pooling/pool.h"

namespace switchback {
namespace {

bool IsGone(const Ref<IPoolable>& item) {
    // An object already marked for destruction counts as gone, or it would be handed out and
    // vanish soon after.
    return !item || IsAboutToBeDestroyed(item->Owner());
}

/// Empty when no copy waits.
Ref<IPoolable> PopLiving(std::vector<Ref<IPoolable>>& stack) {
    while (!stack.empty()) {
        Ref<IPoolable> copy = std::move(stack.back());
        stack.pop_back();
        if (!IsGone(copy)) {
            return copy;
        }
    }
    return {};
}

Ref<IPoolable> MakeCopyOf(IPoolable& original, const Placement& placement) {
    // Casting a reference throws `std::bad_cast` if the poolable is not a component.
    const auto copy = MakeCopyOfComponent(dynamic_cast<Component&>(original), placement).As<IPoolable>();
    copy->SetOriginal(original);
    return copy;
}

void Place(Transform& transform, const Placement& placement) {
    transform.SetParent(placement.parent, placement.keep);
    // A pose counts only when both halves are given. It is set after the parent, so it has the
    // last word over what `keep` preserved.
    if (placement.position && placement.rotation) {
        transform.SetPositionAndRotation(*placement.position, *placement.rotation);
    }
}

void DestroyOwners(const std::vector<Ref<IPoolable>>& copies) {
    for (const Ref<IPoolable>& copy : copies) {
        if (copy) {
            Destroy(copy->Owner());
        }
    }
}

/// Raises a counter for as long as it exists.
class CountedScope {
public:
    explicit CountedScope(int& count) : _count(count) { ++_count; }
    CountedScope(const CountedScope&) = delete;
    CountedScope& operator=(const CountedScope&) = delete;
    ~CountedScope() { --_count; }

private:
    int& _count;
};

}  // namespace

Pool::Entry& Pool::EntryOf(IPoolable& original) {
    const auto [entry, isNew] = _table.try_emplace(original.GetInstanceID());
    if (isNew) {
        entry->second.original = original;
    }
    return entry->second;
}

// Returns the list by value, so that callers can loop over it while spawning or destroying changes
// the row itself.
Pool::Copies Pool::CopiesOf(ObjectId original) const {
    const auto entry = _table.find(original);
    return entry == _table.end() ? Copies() : entry->second.copies;
}

Ref<IPoolable> Pool::SpawnCopy(IPoolable& original, const std::optional<Placement>& placement) {
    Ref<IPoolable> copy = PopLiving(EntryOf(original).waiting);
    if (!copy) {
        Placement fresh = placement.value_or(Placement());
        // Replaces the caller's `keep`, which therefore matters only to the reused copy below.
        fresh.keep = placement ? KeepPose::Local : KeepPose::World;
        copy = MakeCopyOf(original, fresh);
        // Looks the row up again, since a reference taken before the copy was made would dangle if
        // the row had been erased meanwhile.
        EntryOf(original).copies.push_back(copy);
    } else if (placement) {
        Place(copy->GetTransform(), *placement);
    }
    IPoolable& spawned = *copy;
    spawned.OnSpawn();
    spawned.SetIsUnspawned(false);
    return copy;
}

void Pool::Unspawn(IPoolable& instance) {
    const Ref<IPoolable> original = instance.Original();
    if (!original) {
        instance.OnUnspawn();
        _unspawnedOriginals.emplace_back(instance.Owner());
        return;
    }
    if (instance.IsUnspawned()) {
        return;
    }
    // Set before the hook, so that an `Unspawn` from inside it stops at the test above and the
    // copy is not stacked twice.
    instance.SetIsUnspawned(true);
    instance.OnUnspawn();
    const auto entry = _table.find(original.Id());
    // Happens when `DestroyAllCopies` has erased the row and nothing has spawned or preloaded from
    // the original since.
    if (entry == _table.end()) {
        throw KeyNotFoundError(fmt::format("The pool no longer keeps copies like '{}'.", instance.Owner().Name()));
    }
    entry->second.waiting.emplace_back(instance);
}

void Pool::Preload(const Ref<IPoolable>& original, int count, bool forceActivate, int maxCumulation) {
    Copies& waiting = EntryOf(*original).waiting;
    // Dead entries would count towards the limit and leave too few usable copies.
    std::erase_if(waiting, IsGone);
    if (maxCumulation > 0) {
        // With a limit of 5 and 3 waiting, a count of 4 becomes 2. More waiting than the limit
        // gives a negative count, and the loop does not run.
        count = std::min(count, maxCumulation - static_cast<int>(waiting.size()));
    }
    for (int i = 0; i < count; ++i) {
        PreloadCopy(*original, forceActivate);
    }
}

void Pool::PreloadCopy(IPoolable& original, bool forceActivate) {
    const Ref<IPoolable> copy = MakeCopyOf(original, {.parent = GetTransform(), .keep = KeepPose::World});
    copy->SetIsUnspawned(true);
    {
        // A counter and not a flag, because a hook may itself preload: the inner scope then ends
        // without ending the outer one. The destructor lowers it even if a hook throws.
        const CountedScope preloading(_isPreloadingCount);
        if (forceActivate) {
            copy->OnSpawn();
        }
        copy->OnUnspawn();
    }
    // Entered only after the hooks, so a spawn from inside them cannot receive this unfinished
    // copy.
    Entry& entry = EntryOf(original);
    entry.copies.push_back(copy);
    entry.waiting.push_back(copy);
}

void Pool::NotifyItemDestroyed(const IPoolable& poolItem) {
    if (const auto entry = _table.find(poolItem.Original().Id()); entry != _table.end()) {
        // Compares addresses as well, since the item being destroyed may not yet read as empty.
        std::erase_if(entry->second.copies, [&](const Ref<IPoolable>& copy) { return !copy || copy == &poolItem; });
    }
}

void Pool::DestroyAllCopies(const Ref<IPoolable>& original) {
    DestroyOwners(CopiesOf(original.Id()));
    _table.erase(original.Id());
}

void Pool::DestroyAllCopies() {
    // The table is emptied before anything is destroyed, so `NotifyItemDestroyed` finds no row and
    // cannot change a list during the loop.
    for (const auto& [id, entry] : std::exchange(_table, {})) {
        DestroyOwners(entry.copies);
    }
}

Task<> Pool::DestroyAllUnspawnedOriginals() {
    for (const Ref<SceneObject>& object : std::exchange(_unspawnedOriginals, {})) {
        Destroy(object);
    }
    co_await NextFrame();
    std::erase_if(_table, [](const auto& row) {
        const Entry& entry = row.second;
        const bool isOrphaned = IsGone(entry.original);
        if (isOrphaned) {
            // Only waiting copies go. Spawned ones live on, and `Unspawn` later puts them aside
            // because their original is gone. Destruction may shrink `copies` meanwhile, but not
            // the list walked here.
            DestroyOwners(entry.waiting);
        }
        return isOrphaned;
    });
}

}  // namespace switchback
