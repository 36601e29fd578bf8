#include "world/workers/cleaner_ai.h"

#include "engine/scene/time.h"
#include "foundation/geometry/vector3_utils.h"
#include "game/levels/normal_level.h"
#include "world/characters/npc_character.h"
#include "world/items/item_pile.h"
#include "world/items/npc_inventories.h"
#include "world/stations/recycle_trash_bin_interactable.h"
#include "world/stations/trash_bin_interactable.h"

namespace switchback {
namespace {

constexpr float CheckSeconds = 0.1f;
constexpr float IdleCheckSeconds = 0.3f;
constexpr float AtStationSquared = 0.25f;

// Litter counts as out of reach after this long standing still, or this long in all.
constexpr float StandingPatienceSeconds = 0.5f;
constexpr float FetchPatienceSeconds = 90.0f;
/// For so long it stays off the list, or it would be the nearest piece again at once.
constexpr float OutOfReachSeconds = 30.0f;
/// How long a cleaner with a full pile tries a full bin before it recycles instead.
constexpr float FullBinPatienceSeconds = 60.0f;

NormalLevel& Level() {
    return *NormalLevel::Current();
}

bool LiesOnTheGround(const SpawnedItem& item) {
    return item && !item->Container() && !item->Owner().IsDying();
}

void PutOnList(const SpawnedItem& item) {
    if (const Ref<NormalLevel> level = NormalLevel::Current(); level && LiesOnTheGround(item)) {
        level->RemoveTrash(*item);
        level->AddTrash(*item);
    }
}

Routine PutOnListLater(SpawnedItem item) {
    co_await Seconds(OutOfReachSeconds);
    PutOnList(item);
}

}  // namespace

CleanerAI::CleanerAI() : WorkerAI(CheckSeconds), _inventory(std::make_unique<CleanerInventory>(*this)) {}

CleanerAI::~CleanerAI() = default;

void CleanerAI::SetState(StateType state) {
    if (std::exchange(_state, state) == state) {
        return;
    }
    if (state != StateType::CollectTrash) {
        ReleaseTargetTrash();
    }
    if (state != StateType::ThrowTrashInBin && state != StateType::CollectTrashBag) {
        _targetTrashBin = nullptr;
    }
    RunState(RoutineOf(state));
}

IInventory& CleanerAI::Inventory() {
    return *_inventory;
}

Ref<Transform> CleanerAI::CollectTransform() const {
    return NPCCharacter()->CollectTransform();
}

void CleanerAI::OnCreate() {
    WorkerAI::OnCreate();
    ItemObject::Picked().Subscribe(this, &CleanerAI::OnItemPicked);
}

Routine CleanerAI::RoutineOf(StateType state) {
    switch (state) {
        case StateType::Idle:
            return Idle();
        case StateType::CollectTrash:
            return CollectTrash();
        case StateType::ThrowTrashInBin:
            return ThrowTrashInBin();
        case StateType::CollectTrashBag:
            return CollectTrashBag();
        case StateType::RecycleTrash:
            return RecycleTrash();
        case StateType::None:
            break;
    }
    return {};
}

Routine CleanerAI::Idle() {
    co_await NextFrame();
    StopWalking();
    for (bool isHeadingHome = false; Enabled(); co_await Seconds(IdleCheckSeconds)) {
        if (const StateType work = ChooseWork(); work != StateType::Idle) {
            SetState(work);
            co_return;
        }
        if (const Ref<Transform> home = GetTransform().Parent(); home && !std::exchange(isHeadingHome, true)) {
            WalkTo(home->Position());
        }
    }
}

Routine CleanerAI::CollectTrash() {
    co_await NextFrame();
    if (Pile().IsFull()) {
        _targetTrashBin = Level().TryGetClosestTrashBin(GetTransform().Position(), false);
        SetState(_targetTrashBin ? StateType::ThrowTrashInBin : StateType::Idle);
        co_return;
    }
    if (LiesOnTheGround(_targetTrash)) {
        do {
            co_await FetchTargetTrash();
            ReleaseTargetTrash();
        } while (!Pile().IsFull() && TakeClosestTrash());
    }
    SetState(StateType::Idle);
}

Routine CleanerAI::ThrowTrashInBin() {
    co_await NextFrame();
    co_await Visit(_targetTrashBin, [this] { return _targetTrashBin->IsFull() || Pile().IsEmpty() || _hasTrashBag; });
    SetState(_hasTrashBag ? StateType::RecycleTrash : StateType::Idle);
}

Routine CleanerAI::CollectTrashBag() {
    co_await NextFrame();
    // With litter picked up on the way it would not be handed the bag.
    co_await Visit(_targetTrashBin, [this] { return _hasTrashBag || !_targetTrashBin->IsFull() || !Pile().IsEmpty(); });
    SetState(StateType::RecycleTrash);
}

Routine CleanerAI::RecycleTrash() {
    co_await NextFrame();
    co_await Visit(Level().RecycleTrashBin(), [this] { return Pile().IsEmpty(); });
    _hasTrashBag = _hasTrashBag && !Pile().IsEmpty();
    SetState(StateType::Idle);
}

/// Also picks the bin or the litter to go to. `Idle` when there is nothing to do.
CleanerAI::StateType CleanerAI::ChooseWork() {
    const Ref<RecycleTrashBinInteractable>& recyclePoint = Level().RecycleTrashBin();
    const bool canRecycle = recyclePoint && recyclePoint->IsActiveAndEnabled();
    if (_hasTrashBag && canRecycle) {
        return StateType::RecycleTrash;
    }

    _targetTrashBin = Level().TryGetClosestTrashBin(GetTransform().Position(), !Pile().IsFull());
    if (Pile().IsFull()) {
        if (_targetTrashBin && !_hasTrashBag && HasHopeFor(*_targetTrashBin)) {
            return StateType::ThrowTrashInBin;
        }
        return canRecycle ? StateType::RecycleTrash : StateType::Idle;
    }
    _fullBinTriedSince.reset();
    // A full bin gives its bag only to empty hands, so whoever carries something recycles first.
    if (_targetTrashBin && Pile().IsEmpty()) {
        return StateType::CollectTrashBag;
    }
    if (_targetTrashBin && canRecycle) {
        return StateType::RecycleTrash;
    }
    return TakeClosestTrash() ? StateType::CollectTrash : StateType::Idle;
}

/// Whether the bin has room, or somebody may yet come and empty it.
bool CleanerAI::HasHopeFor(const TrashBinInteractable& bin) {
    if (!bin.IsFull()) {
        _fullBinTriedSince.reset();
        return true;
    }
    _fullBinTriedSince = _fullBinTriedSince.value_or(Time::Now());
    return Time::Now() - *_fullBinTriedSince < FullBinPatienceSeconds;
}

bool CleanerAI::TakeClosestTrash() {
    while (const Ref<ItemObject> item = Level().TryGetAndRemoveClosestTrash(GetTransform().Position())) {
        if (LiesOnTheGround(*item)) {
            _targetTrash = *item;
            return true;
        }
    }
    return false;
}

void CleanerAI::ReleaseTargetTrash() {
    PutOnList(std::exchange(_targetTrash, {}));
}

/// Ends when anything at all has been picked up, or when the target is gone or out of reach.
Routine CleanerAI::FetchTargetTrash() {
    const int countBefore = Pile().Count();
    const double startTime = Time::Now();
    WalkTo(_targetTrash->GetTransform().Position());
    // It may stand on the piece already, having had no room when it came: offer it anew.
    if (_targetTrash->IsPickable()) {
        _targetTrash->SetIsPickable(false);
        _targetTrash->SetIsPickable(true);
    }

    for (double lastStepTime = startTime; LiesOnTheGround(_targetTrash);) {
        co_await Seconds(CheckSeconds);
        if (Pile().IsFull() || Pile().Count() != countBefore) {
            co_return;
        }
        lastStepTime = IsWalking() ? Time::Now() : lastStepTime;
        if (Time::Now() - lastStepTime > StandingPatienceSeconds || Time::Now() - startTime > FetchPatienceSeconds) {
            Routines::Start(PutOnListLater(std::exchange(_targetTrash, {})));
        }
    }
}

/// Walks to a station and waits there until `isDone`, or until the station is gone.
Routine CleanerAI::Visit(Ref<Component> station, std::function<bool()> isDone) {
    if (!station) {
        co_return;
    }
    const Vector3 place = Level().GetInteractionPosition(station->GetTransform().Position(), GetNavigator());
    WalkTo(place);
    for (;;) {
        co_await Seconds(CheckSeconds);
        if (!station || isDone()) {
            co_return;
        }
        if (!IsWalking() && Vector3Utils::SqrDistanceXZ(GetTransform().Position(), place) > AtStationSquared) {
            WalkTo(place);
        }
    }
}

void CleanerAI::OnItemPicked(ItemObject& item, IInventoryProvider& collector) {
    if (&collector == this) {
        GlintTool();
    }
    if (&collector != this && _state == StateType::CollectTrash && _targetTrash && &*_targetTrash == &item) {
        _targetTrash = {};
        SetState(StateType::Idle);
    }
}

}  // namespace switchback
