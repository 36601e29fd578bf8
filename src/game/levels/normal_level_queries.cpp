// What workers and hikers ask NormalLevel.

#include <algorithm>
#include <limits>

#include "foundation/geometry/vector3_utils.h"
#include "game/levels/normal_level.h"
#include "navigation/navigators/navigator.h"
#include "navigation/service/navigation.h"
#include "world/hikers/hiker_spawner.h"
#include "world/items/item_object.h"
#include "world/stations/refill_point_interactable.h"
#include "world/stations/storage_interactable.h"
#include "world/stations/trash_bin_interactable.h"

namespace switchback {
namespace {

// How far in front of an interactable, on the navigator's side, GetInteractionPosition starts its
// search.
constexpr float InteractionOffset = 0.1f;
constexpr float InteractionSearchDistance = 2.0f;

/// The living candidate of the lowest cost, the last of equals. One that costs `Infinity` is out of the question.
template <class T, class Cost>
Ref<T> Cheapest(const std::vector<Ref<T>>& candidates, Cost costOf) {
    Ref<T> cheapest;
    // The start is the largest finite float, so Infinity never passes the test below. An empty
    // list, or one where every candidate costs Infinity, gives back an empty Ref.
    float lowestCost = std::numeric_limits<float>::max();
    for (const Ref<T>& candidate : candidates) {
        // A null entry is priced at Infinity without calling costOf, so cost functions may use
        // their argument freely. With costs 4, 1, 1 the third candidate wins, because `<=` lets an
        // equal one replace the earlier.
        if (const float cost = candidate ? costOf(*candidate) : Infinity; cost <= lowestCost) {
            cheapest = candidate;
            lowestCost = cost;
        }
    }
    return cheapest;
}

// Squared distances rank in the same order as real ones, so no root is taken; the result only
// serves for comparing.
float SqrDistanceTo(const Component& object, const Vector3& position) {
    return Vector3Utils::SqrDistance(position, object.GetTransform().Position());
}

}  // namespace

Vector3 NormalLevel::ExitPos() const {
    return _hikerSpawner->ExitTransform()->Position();
}

void NormalLevel::RemoveTrash(const Ref<ItemObject>& trashItemObject) {
    // Only the first matching entry goes, and an item that is not listed leaves the list as it
    // was.
    if (const auto first = std::find(_trashs.begin(), _trashs.end(), trashItemObject); first != _trashs.end()) {
        _trashs.erase(first);
    }
}

Ref<ItemObject> NormalLevel::TryGetAndRemoveClosestTrash(const Vector3& pos) {
    const Ref<ItemObject> closest = Cheapest(_trashs, [&](const ItemObject& item) { return SqrDistanceTo(item, pos); });
    // Taking the item off the list in the same call means that the next caller is offered another
    // piece of trash.
    RemoveTrash(closest);
    return closest;
}

Ref<TrashBinInteractable> NormalLevel::TryGetClosestTrashBin(const Vector3& pos, bool full) const {
    return Cheapest(_trashBinInteractables, [&](const TrashBinInteractable& bin) {
        // With `full` set, only full bins qualify; without it, full and unfilled ones compete
        // alike. Locked bins are out either way.
        return bin.IsUnlocked() && (!full || bin.IsFull()) ? SqrDistanceTo(bin, pos) : Infinity;
    });
}

// The position plays no part: the lowest filling rate wins. At rates 0.5, 0.2 and 0.3, where the
// second has a loader registered, the third is chosen. Null entries are logged here and then
// passed over by Cheapest.
Ref<RefillPointInteractable> NormalLevel::TryGetEmptiestRefillPoint(const Vector3& /*pos*/) const {
    for (const Ref<RefillPointInteractable>& point : _refillPointInteractables) {
        if (!point) {
            LogInfo("NULL");
        }
    }
    return Cheapest(_refillPointInteractables, [](const RefillPointInteractable& point) {
        return point.IsFull() || point.HasLoaderRegistered() ? Infinity : point.FillingRate();
    });
}

std::optional<Vector3> NormalLevel::TryGetStoragePosition(const Ref<PileableItemData>& pileableItemData) const {
    // The first storage in list order that holds this item answers, not the nearest one.
    for (const Ref<StorageInteractable>& storage : _storages) {
        if (storage && storage->ItemStored() == pileableItemData) {
            return storage->TriggerPosition();
        }
    }
    return std::nullopt;
}

Vector3 NormalLevel::GetInteractionPosition(const Vector3& interactablePos, Navigator& navigator) const {
    // For an interactable at the origin and a navigator at (4, 0, 0) this gives (0.1, 0, 0), so
    // each navigator searches from its own side.
    const Vector3 inFront = interactablePos + InteractionOffset * Normalized(navigator.Position() - interactablePos);
    return Navigation::Instance().SamplePosition(inFront, navigator, InteractionSearchDistance);
}

}  // namespace switchback
