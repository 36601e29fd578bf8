/*
 * Measures how long each cleaner, loader, repairer and camp has had work to do without any sign of
 * doing it. The constructor gives each holder two checks, one for whether there is work and one
 * for whether some was done in this frame. Take first finds the camps where hikers wait, which the
 * checks of the camps read, and then adds up the idle time of each duty. A sign of work sets that
 * time back to 0, and a wait that reaches Patience is reported once. The checks compare with the
 * frame before, so Take belongs in every frame.
 */
#include "play/stall_watch.h"

#include "engine/scene/time.h"
#include "game/game.h"
#include "play/level_queries.h"
#include "world/camps/camp.h"
#include "world/camps/tent.h"
#include "world/hikers/hiker_ai.h"
#include "world/hikers/hiker_spawner.h"
#include "world/items/item_object.h"
#include "world/items/item_pile.h"
#include "world/items/money_stack.h"
#include "world/stations/recycle_trash_bin_interactable.h"
#include "world/stations/refill_point_interactable.h"
#include "world/stations/trash_bin_interactable.h"
#include "world/workers/cleaner_ai.h"
#include "world/workers/loader_ai.h"
#include "world/workers/reparator_ai.h"

namespace switchback {
namespace {

constexpr float ArmsReach = 3;

NormalLevel& Level() {
    return *NormalLevel::Current();
}

bool IsFree(const Ref<ItemObject>& litter) {
    // Litter in a container, inactive or about to be destroyed can't be picked up, so it is no
    // work for a cleaner.
    return litter && !litter->Container() && litter->Owner().IsActiveInHierarchy() && !litter->Owner().IsDying();
}

bool HasRoom(const Ref<TrashBinInteractable>& bin) {
    return bin && bin->IsUnlocked() && !bin->IsFull();
}

/// True in a frame in which the value differs from the one before.
template <class Read>
auto Changes(Read read) {
    // The first value is read when the check is made, so what the level starts with is no change.
    // A step in either direction counts, such as a pile going from 3 to 4 or from 4 to 3.
    return [read, last = read()]() mutable {
        auto value = read();
        const bool isChanged = value != last;
        last = std::move(value);
        return isChanged;
    };
}

bool CleanerHasWork(CleanerAI& cleaner) {
    if (!cleaner.IsActiveAndEnabled()) {
        return false;
    }
    // Once on an errand it has work until the errand ends.
    if (cleaner.State() != CleanerAI::StateType::Idle) {
        return true;
    }
    const Ref<RecycleTrashBinInteractable>& recyclePoint = Level().RecycleTrashBin();
    const bool canRecycle = recyclePoint && recyclePoint->IsActiveAndEnabled();
    const ItemPile& pile = cleaner.Pile();
    if (pile.IsFull() || cleaner.HasTrashBag()) {
        if (canRecycle) {
            return true;
        }
        // With nowhere to take a bag, a full load can only go into a bin with room, and a bag leaves only litter to
        // pick up beside it.
        if (pile.IsFull()) {
            return !cleaner.HasTrashBag() && std::ranges::any_of(Level().TrashBinInteractables(), HasRoom);
        }
    } else if (canRecycle && Level().TryGetClosestTrashBin(cleaner.GetTransform().Position(), true)) {
        return true;
    }
    // Reached only with room left in the pile, so loose litter is enough to count as work.
    return std::ranges::any_of(Level().Trashs(), IsFree);
}

bool LoaderHasWork(LoaderAI& loader) {
    if (!loader.IsActiveAndEnabled()) {
        return false;
    }
    if (loader.State() == LoaderAI::StateType::Loading) {
        return true;
    }
    return std::ranges::any_of(AllInLevel<RefillPointInteractable>(), [](const Ref<RefillPointInteractable>& shelf) {
        // A shelf that already has a loader registered is left out, so that a second loader isn't
        // blamed for standing by. A shelf whose item has no storage position can't be filled
        // either.
        return shelf->IsActiveAndEnabled() && !shelf->IsFull() && !shelf->HasLoaderRegistered() &&
               Level().TryGetStoragePosition(shelf->Item());
    });
}

/// True in a frame in which the tent it was sent to becomes whole with the repairer in it.
auto Mends(const Ref<ReparatorAI>& repairer) {
    return [repairer, worn = Ref<Tent>()]() mutable {
        const bool isMended =
            worn && worn->IsRepaired() &&
            Distance(repairer->GetTransform().Position(), worn->GetTransform().Position()) < ArmsReach;
        // Forgetting the tent in every frame means that only the one found in the frame just
        // before can count, and a mended tent is not credited twice.
        worn = nullptr;
        if (repairer->IsActiveAndEnabled()) {
            repairer->TryGetTentToRepair(worn);
        }
        return isMended;
    };
}

/// Judged from the tents themselves, so that a repairer that overlooks one is caught.
bool HasWornTent(const Camp& camp) {
    return std::ranges::any_of(camp.Tents(),
                               [](const Ref<Tent>& tent) { return tent && tent->IsBuilt() && !tent->IsRepaired(); });
}

bool IsTaken(const Tent& tent) {
    // A tent that is built and whole and still not usable must be occupied.
    return tent.IsBuilt() && tent.IsRepaired() && !tent.IsUsable();
}

bool CampHasWork(const Camp& camp, bool isWaitedAt) {
    if (std::ranges::any_of(camp.Tents(), [](const Ref<Tent>& tent) { return tent && IsTaken(*tent); })) {
        return true;
    }
    Ref<Tent> freeTent;
    // Hikers waiting where no tent is usable give the camp no work, because it can't serve them
    // until a tent is left or mended.
    return isWaitedAt && camp.TryGetUsableTent(freeTent);
}

/// Which tents are taken and which worn out, one bit each.
std::vector<bool> TentStates(const Camp& camp) {
    std::vector<bool> states;
    for (const Ref<Tent>& tent : camp.Tents()) {
        // A missing tent also adds its two bits, so the others keep their places. A tent that is
        // taken, left whole and later worn out reads as true true, then false true, then false
        // false.
        states.push_back(tent && IsTaken(*tent));
        states.push_back(tent && tent->IsRepaired());
    }
    return states;
}

/// True in a frame in which a fee comes in or a tent is taken, left, worn out or mended.
auto Serves(const Ref<Camp>& camp) {
    return [camp, tentsChange = Changes([camp] { return TentStates(*camp); }),
            takings = camp->MoneyStack()->TotalValue()]() mutable {
        const int before = std::exchange(takings, camp->MoneyStack()->TotalValue());
        // Read before the test below, which would otherwise skip it when a fee comes in and see
        // the change a frame late.
        const bool isTentChanged = tentsChange();
        // Only a rise counts, since money taken off the stack is no service by the camp.
        return isTentChanged || takings > before;
    };
}

}  // namespace

template <class T, class Check>
void StallWatch::Watch(Check makeDuty) {
    for (const Ref<T>& holder : AllInLevel<T>()) {
        auto [hasWork, isWorking] = makeDuty(holder);
        // A holder that never works is reported as idle since the watch began, because that is its
        // first workedAt.
        _duties.push_back(
            {.holder = PathOf(*holder), .hasWork = hasWork, .isWorking = isWorking, .workedAt = Time::Now()});
    }
}

StallWatch::StallWatch() : _lastTake(Time::Now()) {
    Watch<CleanerAI>([](const Ref<CleanerAI>& cleaner) {
        return std::pair{[cleaner] { return CleanerHasWork(*cleaner); },
                         [load = Changes([cleaner] { return cleaner->Pile().Count(); }),
                          bag = Changes([cleaner] { return cleaner->HasTrashBag(); })]() mutable {
                             // Both are read in every frame.
                             const bool isLoadChanged = load();
                             return bag() || isLoadChanged;
                         }};
    });
    Watch<LoaderAI>([](const Ref<LoaderAI>& loader) {
        return std::pair{[loader] { return LoaderHasWork(*loader); },
                         Changes([loader] { return loader->Pile().Count(); })};
    });
    Watch<ReparatorAI>([](const Ref<ReparatorAI>& repairer) {
        return std::pair{[repairer, camp = repairer->Owner().FindInParents<Camp>()] {
                             return repairer->IsActiveAndEnabled() && camp && HasWornTent(*camp);
                         },
                         Mends(repairer)};
    });
    Watch<Camp>([campsWaitedAt = _campsWaitedAt](const Ref<Camp>& camp) {
        // The check holds a copy of the pointer and not of the list, so it sees what
        // FindWaitingHikers puts there in each frame.
        const auto isWaitedAt = [camp, campsWaitedAt] { return std::ranges::count(*campsWaitedAt, camp) > 0; };
        return std::pair{[camp, isWaitedAt] { return CampHasWork(*camp, isWaitedAt()); }, Serves(camp)};
    });
    _camps = AllInLevel<Camp>();
}

void StallWatch::FindWaitingHikers() {
    // Hikers that are gone must leave before the sizes are compared. With 12 held and one gone, 11
    // remain, and a spawner that counts 12 then causes a new search.
    std::erase_if(_hikers, [](const Ref<HikerAI>& hiker) { return !hiker; });
    // Hikers live beside thousands of coins, so they are looked for only when the spawner knows of more.
    const Ref<HikerSpawner>& spawner = Level().HikerSpawner();
    if (spawner && spawner->CountSpawned() > std::ssize(_hikers)) {
        _hikers.clear();
        for (const Ref<Transform>& child : Game::Instance().GetTransform().Children()) {
            if (const Ref<HikerAI> hiker = child->Owner().Find<HikerAI>()) {
                _hikers.push_back(hiker);
            }
        }
    }

    _campsWaitedAt->clear();
    for (const Ref<HikerAI>& hiker : _hikers) {
        // With no camps there is no nearest one, and the result of the search below could not be
        // dereferenced.
        if (hiker->State() != HikerAI::StateType::WaitForRest || _camps.empty()) {
            continue;
        }
        const Vector3 position = hiker->GetTransform().Position();
        // A camp appears once for each hiker nearest to it, which does no harm as its check asks
        // only whether it is there at all.
        _campsWaitedAt->push_back(*std::ranges::min_element(
            _camps, {}, [&](const Ref<Camp>& camp) { return Distance(camp->GetTransform().Position(), position); }));
    }
}

void StallWatch::Take() {
    FindWaitingHikers();
    const double now = Time::Now();
    const double step = now - std::exchange(_lastTake, now);
    for (Duty& duty : _duties) {
        const bool hasWork = duty.hasWork();
        // Asked even when there is no work, because these checks must see every frame to notice a
        // change.
        if (duty.isWorking()) {
            duty.workedAt = now;
            duty.idleWithWork = 0;
            duty.isReported = false;
            continue;
        }
        // Time without work pauses the count and does not reset it: 20 s with work, 30 s without
        // and 15 s with work again make 35 s.
        duty.idleWithWork += hasWork ? step : 0;
        if (duty.idleWithWork > _longestWait.first) {
            _longestWait = {duty.idleWithWork, duty.holder};
        }
        // The flag is set only once Patience is reached, and stays set until the holder works
        // again, so a long stall gives one line.
        if (duty.idleWithWork >= Patience && !std::exchange(duty.isReported, true)) {
            // The minute is rounded, so work last seen at 754 s is given as minute 13.
            _stalls.push_back(fmt::format("{}: {:.0f} s with work to do since minute {:.0f}, and none done",
                                          duty.holder, duty.idleWithWork, duty.workedAt / 60));
        }
    }
}

std::pair<double, std::string> StallWatch::LongestWait() const {
    return _longestWait;
}

std::vector<std::string> StallWatch::TakeStalls() {
    // Hands each stall over once and leaves the list empty, while the longest wait is kept.
    return std::exchange(_stalls, {});
}

}  // namespace switchback
