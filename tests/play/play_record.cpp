/*
 * Keeps a running account of a game: which unlockable things are still locked, when the others
 * opened, and which holders of a job have not yet been seen doing it. The constructor fills the
 * lists from the level, and each Take then crosses off what has happened since. The job checks
 * remember the last frame, so Take has to run in every frame or a short event goes unseen.
 */
#include "play/play_record.h"

#include "engine/scene/time.h"
#include "play/level_queries.h"
#include "world/activities/activity.h"
#include "world/camps/camp.h"
#include "world/camps/tent.h"
#include "world/characters/carry_character.h"
#include "world/characters/npc_character.h"
#include "world/economy/unlockable.h"
#include "world/items/item_pile.h"
#include "world/items/money_stack.h"
#include "world/stations/recycle_trash_bin_interactable.h"
#include "world/stations/refill_point_interactable.h"
#include "world/workers/cleaner_ai.h"
#include "world/workers/loader_ai.h"
#include "world/workers/reparator_ai.h"

namespace switchback {
namespace {

constexpr float ArmsReach = 3;

bool IsAt(const Component& worker, const Component& station) {
    return Distance(worker.GetTransform().Position(), station.GetTransform().Position()) < ArmsReach;
}

auto HasTakings(const Ref<Component>& business) {
    return
        [stack = business->Owner().FindInChildren<MoneyStack>(Inactive::Include)] { return stack->TotalValue() > 0; };
}

/// True in a frame in which the worker's pile shrinks at one of the stations.
template <class Station>
auto Unloads(const Ref<WorkerAI>& worker) {
    // The load starts at 0, so the first active frame can never count as unloading.
    return [worker, stations = AllInLevel<Station>(), load = 0]() mutable {
        if (!worker->IsActiveAndEnabled()) {
            return false;
        }
        // The new count is stored even when no station is near. A pile going from 4 to 3 gives
        // before 4 and load 3, which counts only within reach of a station.
        const int before = std::exchange(load, worker->NPCCharacter()->GetCarryCharacter().GetItemPile()->Count());
        return load < before && std::ranges::any_of(stations, [&](auto& station) { return IsAt(*worker, *station); });
    };
}

/// True in a frame in which a tent becomes whole with the repairer at it.
auto Mends(const Ref<ReparatorAI>& repairer) {
    return [repairer, worn = Ref<Tent>()]() mutable {
        // The tent noted in an earlier frame is judged before the search below, which could put
        // another one in its place.
        if (worn && worn->IsRepaired() && IsAt(*repairer, *worn)) {
            return true;
        }
        if (repairer->IsActiveAndEnabled()) {
            repairer->TryGetTentToRepair(worn);
        }
        return false;
    };
}

}  // namespace

template <class T, class Check>
void PlayRecord::Expect(Check makeCheck) {
    for (const Ref<T>& holder : AllInLevel<T>()) {
        _jobsNotSeen.push_back({PathOf(*holder), makeCheck(holder)});
    }
}

PlayRecord::PlayRecord() : _locked(AllInLevel<IUnlockable>()) {
    // Things that are open from the start are dropped without a time, so they don't count as
    // unlocks of this game.
    std::erase_if(_locked, [](const Ref<IUnlockable>& thing) { return thing->IsUnlocked(); });
    Expect<Activity>(HasTakings);
    Expect<Camp>(HasTakings);
    Expect<RecycleTrashBinInteractable>(HasTakings);
    Expect<CleanerAI>(Unloads<RecycleTrashBinInteractable>);
    Expect<LoaderAI>(Unloads<RefillPointInteractable>);
    Expect<ReparatorAI>(Mends);
}

void PlayRecord::Take() {
    const auto unlocked = std::erase_if(_locked, [](const Ref<IUnlockable>& thing) { return thing->IsUnlocked(); });
    // Two things opened in one frame add the same time twice, which keeps one entry for each
    // unlock.
    _unlockTimes.insert(_unlockTimes.end(), unlocked, Time::Now());
    // A job seen once is gone for good, and its check is not called again.
    std::erase_if(_jobsNotSeen, [](Job& job) { return job.isBeingDone(); });
}

double PlayRecord::LongestWaitForAnUnlock() const {
    double longest = 0;
    // Times of 10, 25 and 90 give 65. The wait before the first unlock is not counted, and fewer
    // than two unlocks give 0.
    for (std::size_t i = 1; i < _unlockTimes.size(); ++i) {
        longest = std::max(longest, _unlockTimes[i] - _unlockTimes[i - 1]);
    }
    return longest;
}

std::vector<std::string> PlayRecord::Idlers() const {
    std::vector<std::string> idlers;
    for (const Job& job : _jobsNotSeen) {
        idlers.push_back(job.holder);
    }
    return idlers;
}

}  // namespace switchback
