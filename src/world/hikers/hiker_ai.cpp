/*
 * Drives a hiker as a state machine with one routine per state. SetState kills the old routine,
 * gives back the activity, queue place or tent held by that state, and starts the next routine,
 * which usually ends by calling SetState again. Camps and activities push the hiker into their
 * states from outside, and both lead back to Hike. Turning back runs beside the state's routine:
 * it halts the navigator, and while it lasts KeepWalkingTo gives no new orders. Leave is the last
 * state and ends by handing the hiker to the spawner.
 */
#include "world/hikers/hiker_ai.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/numbers/clamps.h"
#include "game/data/game_resources.h"
#include "game/data/hiker_data.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "navigation/places/navigation_queue.h"
#include "presentation/effects/emote.h"
#include "world/activities/activity.h"
#include "world/camps/camp.h"
#include "world/characters/carry_character.h"
#include "world/characters/npc_character.h"
#include "world/hikers/hiker_spawner.h"
#include "world/items/item_data.h"
#include "world/items/item_object.h"
#include "world/items/money_stack.h"
#include "world/items/npc_inventories.h"

namespace switchback {
namespace {

constexpr int TipValue = 5;
constexpr float ThrowHeight = 2.0f;
constexpr float SecondsBetweenThrows = 0.1f;
constexpr float StaminaFromRest = 20.0f;
// Both the wait between checks and the time charged for it, so changing it leaves stamina and
// litter per second as they are.
constexpr float WalkCheckSeconds = 1.0f;
constexpr float ActivityCheckSeconds = 0.2f;
constexpr float TurnBackSeconds = 1.0f;
constexpr float AtExitSquared = 1.0f;

/// One who gets no nearer the exit for this long is removed where it stands, to make room for another.
constexpr float StrandedSeconds = 60.0f;
// Squared, so a move of 0.1 within one walk check is the limit. It has to change along with
// WalkCheckSeconds.
constexpr float LeastProgressSquared = 0.01f;

struct Habits {
    float staminaPerSecond;
    int trashCountMax;
};

// At a multiplier of 1 and without a stick, a full stamina of 100 lasts an athletic hiker 200
// seconds of walking (100 / 0.5), a beginner 100 and a tourist 67 checks of one second.
Habits HabitsOf(HikerData::HikerType type) {
    switch (type) {
        case HikerData::HikerType::Athletic:
            return {0.5f, 5};
        case HikerData::HikerType::Beginner:
            return {1.0f, 3};
        case HikerData::HikerType::Tourist:
            return {1.5f, 2};
    }
    return {1.0f, 5};
}

/// Whether a camp, an activity or a line is still there to serve those who wait for it.
bool IsOpen(const Ref<Component>& place) {
    return place && place->Owner().IsActiveInHierarchy();
}

/// Runs on the item's own object, so that the item ends up on the ground and pickable even if the hiker is gone by
/// then.
Routine Throw(SpawnedItem item, Ref<Transform> anchor, Vector3 offset) {
    // Taken before the jump, because the anchor may be gone when the item lands.
    const float landingHeight = anchor->PointToWorld(offset).y;
    co_await item->JumpTo(anchor, offset, {}, ThrowHeight);
    // The item itself may have been destroyed during the jump.
    if (!item) {
        co_return;
    }
    if (!anchor) {
        Transform& transform = item->GetTransform();
        transform.SetPosition(Horizontal(transform.Position()) + Vectors::Up * landingHeight);
    }
    item->SetIsPickable(true);
    if (IsTrash(*item->Data()) && NormalLevel::Current()) {
        NormalLevel::Current()->AddTrash(*item);
    }
}

}  // namespace

// The constructor and destructor are defined here because the unique_ptr needs HikerInventory to
// be a complete type, and the header only declares it.
HikerAI::HikerAI() = default;

HikerAI::~HikerAI() = default;

void HikerAI::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_collectTransform", _collectTransform);
    field("_emote", _emote);
}

// The new state is stored before anything is given back, so a nested call with the same state
// returns at once.
void HikerAI::SetState(StateType state) {
    if (std::exchange(_state, state) == state) {
        return;
    }
    _stateRoutineHandle.Kill();
    LeaveActivity();
    LeaveRestQueue();
    // The tent is assigned during WaitForRest and used in GoToRest, so it must survive that one
    // change. Every other change gives it back.
    if (state != StateType::GoToRest) {
        LeaveTent();
    }
    if (state != StateType::None) {
        _stateRoutineHandle = StartRoutine(RunState(state));
    }
}

Navigator& HikerAI::GetNavigator() const {
    return _npcCharacter->GetNavigator();
}

ItemPile& HikerAI::Pile() const {
    return *_npcCharacter->GetCarryCharacter().GetItemPile();
}

IInventory& HikerAI::Inventory() {
    if (!_inventory) {
        throw InvalidOperationError("The hiker has not been created.");
    }
    return *_inventory;
}

Ref<Transform> HikerAI::CollectTransform() const {
    return _npcCharacter->CollectTransform();
}

void HikerAI::SetStamina(float stamina) {
    _stamina = Range(stamina, 0.0f, MaxStamina);
}

void HikerAI::SpendStamina(float time) {
    // A tourist with a stick and a multiplier of 1 loses 1.5 * 0.8 = 1.2 stamina in a second,
    // while the stick wears by the full 1.5.
    const float effort = _staminaConsumptionMultiplier * (HabitsOf(_data->Type()).staminaPerSecond * time);
    SetStamina(_stamina - effort * (_hasWalkingStick ? WalkingStickMultiplier : 1.0f));
    _walkingStickDurability -= effort;
    if (_walkingStickDurability <= 0.0f) {
        _hasWalkingStick = false;
        // Made ready for the next stick. Wear beyond zero is not carried over.
        _walkingStickDurability = WalkingStickInitialDurability;
    }
}

void HikerAI::SetSawSummit(bool sawSummit) {
    _sawSummit = sawSummit;
    if (sawSummit) {
        _emote->ShowAmazed();
    }
}

void HikerAI::SetTrashCountMax(int count) {
    _trashCountMax = RangeMin(count, 0);
}

void HikerAI::GenerateTrash(float elapsedTime) {
    _trashGenerationTimer += elapsedTime;
    // The timer's remainder is kept for the next call: 9.5 seconds plus 1 gives 10.5, which makes
    // one piece of litter and leaves 0.5.
    _trashCount = SaturatingAdd(_trashCount, FloorToInt(_trashGenerationTimer / TimeForGenerationOneTrash));
    _trashGenerationTimer = std::fmod(_trashGenerationTimer, TimeForGenerationOneTrash);
    // Reaching the limit throws nothing. With a limit of 5 the sixth piece is the first to cause a
    // throw.
    if (_trashCount > _trashCountMax) {
        StartRoutine(ThrowExcessTrash());
    }
}

void HikerAI::ThrowTrash() {
    const std::vector<Ref<PileableItemData>>& kinds = GameResources::Instance().TrashItemDatas();
    // The list of kinds must not be empty, or at() throws.
    ItemData& kind = *kinds.at(Random::Range(0, static_cast<int>(kinds.size())));
    ItemObject& litter = *SpawnItem(kind, _collectTransform->Position());

    const Ref<Transform> anchor = CollectTransform();
    // The negated local height brings the landing point down to the level of the anchor's parent:
    // an unturned, unscaled anchor 1.2 above it gets an offset of -1.2.
    litter.StartRoutine(Throw(litter, anchor, {Random::InsideUnitCircle().x, -anchor->LocalPosition().y, 0.0f}));
    _emote->ShowTrash();
}

RoutineHandle HikerAI::LootMoney() {
    ItemObject& coin = SpawnCoin(TipValue);
    const Vector2 spot = Random::InsideUnitCircle();
    // Never under the ground, and only above it when the coin will fall.
    const float height = coin.UsePhysic() ? RangeMin(spot.y, 0.0f) : 0.0f;
    return coin.StartRoutine(Throw(coin, GetTransform(), {spot.x, height, 0.0f}));
}

RoutineHandle HikerAI::LootMoney(const Ref<MoneyStack>& moneyStack, int value) {
    return StartRoutine(Pay(moneyStack, value));
}

void HikerAI::OnCampEnter(const Ref<Camp>& camp) {
    // Camps stay in the list for as long as the hiker exists, so walking back through one does not
    // make it rest there again.
    if (std::ranges::count(_campsReached, camp) == 0) {
        _campsReached.push_back(camp);
        _currentCamp = camp;
        SetState(StateType::WaitForRest);
    }
}

void HikerAI::AssignTent(const Ref<Tent>& tent) {
    _assignedTent = tent;
}

void HikerAI::OnActivityEnter(const Ref<Activity>& activity) {
    _currentActivity = activity;
    SetState(StateType::Activity);
}

// Only lowers the flag. UseActivity sees it at its next check, within about 0.2 seconds, and then
// changes the state itself.
void HikerAI::OnEndActivity(const Ref<Activity>& /*activity*/) {
    _inActivity = false;
}

void HikerAI::OnLeaveAreaEnter() {
    _turnBackRoutineHandle = StartRoutine(TurnBack());
}

bool HikerAI::IsTravelling() const {
    return GetNavigator().IsMoving() || GetNavigator().IsOnOffMeshLink();
}

void HikerAI::OnCreate() {
    // The name is the key for the data lookup below, so marks added by copying have to go first.
    Owner().SetName(WithoutCopyMarks(Name()));
    _data = HikerData::GetDataByName(Name());
    if (!_data) {
        throw DataNotFoundException(fmt::format("CustomerData '{}' with ID '{}' not found in GameResources.", Name(),
                                                HikerData::GetIdFromName(Name())));
    }
    _inventory = std::make_unique<HikerInventory>(*this);
    _npcCharacter = Owner().Find<switchback::NPCCharacter>();
}

void HikerAI::OnEnable() {
    // Before OnStart has run, the start of the hike is left to it. A later enabling begins again
    // from the None that OnDisable set.
    if (_isInitialized) {
        SetState(StateType::Hike);
    }
}

void HikerAI::OnStart() {
    _isInitialized = true;
    SetState(StateType::Hike);
    // Still in time after SetState, since RunState waits a frame before the hike can make any
    // litter.
    _trashCountMax = HabitsOf(_data->Type()).trashCountMax;
}

void HikerAI::OnDisable() {
    // Left running, it would set the Leave state after the hiker was switched off.
    _turnBackRoutineHandle.Kill();
    SetState(StateType::None);
}

Routine HikerAI::RunState(StateType state) {
    // If the state changes again before the next frame, this routine is killed without having
    // given any order.
    co_await NextFrame();
    // Every state begins with an order to walk, which would throw the hiker off the link and then be forgotten.
    co_await Until([this] { return !GetNavigator().IsOnOffMeshLink(); });
    co_await RoutineOf(state);
}

Routine HikerAI::RoutineOf(StateType state) {
    switch (state) {
        case StateType::WaitForRest:
            return WaitForRest();
        case StateType::GoToRest:
            return GoToRest();
        case StateType::Activity:
            return UseActivity();
        case StateType::Hike:
            return Hike();
        case StateType::Leave:
            return Leave();
        case StateType::None:
            break;
    }
    return {};
}

Routine HikerAI::Hike() {
    const Vector3 summit = NormalLevel::Current()->HikeEndPos();
    GetNavigator().MoveTo(summit, true);
    // Standing still does not end the loop by itself, as KeepWalkingTo repeats the order. It ends
    // when the hiker stands because it is turning back, or when its stamina runs out.
    while (IsTravelling() || !_turnBackRoutineHandle.IsRunning()) {
        KeepWalkingTo(summit);
        co_await Seconds(WalkCheckSeconds);
        // A ride is no effort, and litter dropped from it would hang in the air.
        if (GetNavigator().IsOnOffMeshLink()) {
            continue;
        }
        SpendStamina(WalkCheckSeconds);
        GenerateTrash(WalkCheckSeconds);
        if (_stamina <= 0.0f) {
            SetState(StateType::Leave);
            co_return;
        }
    }
}

Routine HikerAI::UseActivity() {
    _joinedActivity = _currentActivity;
    // Raised before registering, so that an OnEndActivity arriving during the registration is not
    // overwritten.
    _inActivity = true;
    if (_joinedActivity && (_joinedActivity->TryRegister(*this) || _joinedActivity->TryRegisterToQueue(*this))) {
        // Also ends when the activity is destroyed or switched off, so nobody waits for a call
        // that will not come.
        while (_inActivity && IsOpen(_joinedActivity)) {
            co_await Seconds(ActivityCheckSeconds);
        }
    }
    // Forgets the trigger last entered. Unregistering is left to SetState, which works on
    // _joinedActivity.
    _currentActivity = nullptr;
    SetState(StateType::Hike);
}

Routine HikerAI::WaitForRest() {
    if (IsOpen(_currentCamp)) {
        const Ref<NavigationQueue> line = _currentCamp->RestQueue();
        // A tent is tried directly only while nobody stands in line, so a newcomer cannot overtake
        // those waiting.
        const bool gotTentAtOnce = line->Navigators().empty() && _currentCamp->TryRegisterToTent(*this);
        if (!gotTentAtOnce && line->AddNavigator(GetNavigator())) {
            // Set only once the line has accepted the hiker, since LeaveRestQueue removes it from
            // whatever is stored here.
            _currentQueue = line;
            co_await Until([this] { return _assignedTent || !IsOpen(_currentQueue); });
        }
    }
    SetState(_assignedTent ? StateType::GoToRest : StateType::Hike);
}

Routine HikerAI::GoToRest() {
    if (_assignedTent) {
        GetNavigator().MoveTo(_assignedTent->EnterTransform(), true);
        co_await Until([this] { return !IsTravelling(); });
    }
    // Asked again because the tent may have gone during the walk. The hiker then gets no rest and
    // leaves no tip.
    if (_assignedTent) {
        co_await _assignedTent->Sleep();
        LootMoney();
        // Capped by SetStamina: 90 becomes 100, not 110.
        SetStamina(_stamina + StaminaFromRest);
        _emote->ShowHappy();
    }
    SetState(StateType::Hike);
}

Routine HikerAI::Leave() {
    if (!_sawSummit) {
        _emote->ShowSad();
    }
    co_await WalkToExit(NormalLevel::Current()->ExitPos());
    // Reached both at the exit and after giving up as stranded, so the spawner's count goes down
    // in either case.
    NormalLevel::Current()->HikerSpawner()->Unspawn(*this);
}

Routine HikerAI::WalkToExit(Vector3 exit) {
    GetNavigator().MoveTo(exit, true);
    for (float standingSeconds = 0.0f; Vector3Utils::SqrDistanceXZ(GetNavigator().Position(), exit) > AtExitSquared;) {
        const Vector3 before = GetNavigator().Position();
        if (standingSeconds >= StrandedSeconds) {
            LogWarning(fmt::format("A hiker found no way to the exit from ({:.1f}, {:.1f}).", before.x, before.z));
            co_return;
        }
        KeepWalkingTo(exit);
        co_await Seconds(WalkCheckSeconds);
        const bool isGettingOn = GetNavigator().IsOnOffMeshLink() ||
                                 DistanceSquared(GetNavigator().Position(), before) > LeastProgressSquared;
        // Being on a link or moving more than 0.1 since the last check starts the count afresh.
        // Otherwise 60 checks of one second in a row reach the limit.
        standingSeconds = isGettingOn ? 0.0f : standingSeconds + WalkCheckSeconds;
    }
}

Routine HikerAI::TurnBack() {
    GetNavigator().Stop();
    co_await Seconds(TurnBackSeconds);
    SetState(StateType::Leave);
}

Routine HikerAI::ThrowExcessTrash() {
    // The count drops to the limit before the first wait, so later calls to GenerateTrash do not
    // throw the same pieces again. A count of 7 with a limit of 5 gives two throws.
    for (int excess = std::exchange(_trashCount, _trashCountMax) - _trashCountMax; excess > 0; --excess) {
        ThrowTrash();
        co_await Seconds(SecondsBetweenThrows);
    }
}

Routine HikerAI::Pay(Ref<MoneyStack> moneyStack, int value) {
    co_await moneyStack->AddJumpToOrDrop(SpawnCoin(value));
}

void HikerAI::KeepWalkingTo(const Vector3& position) {
    // Repeats an order that was lost or ended early, but leaves a hiker that is turning back
    // standing.
    if (!IsTravelling() && !_turnBackRoutineHandle.IsRunning()) {
        GetNavigator().MoveTo(position, true);
    }
}

void HikerAI::LeaveActivity() {
    // The field is emptied before the call, so a change of state caused by Unregister finds
    // nothing left to give back. The queue and the tent are handled alike.
    if (const Ref<Activity> activity = std::exchange(_joinedActivity, nullptr)) {
        activity->Unregister(*this);
    }
    _inActivity = false;
}

void HikerAI::LeaveRestQueue() {
    if (const Ref<NavigationQueue> line = std::exchange(_currentQueue, nullptr)) {
        line->RemoveNavigator(GetNavigator());
    }
}

void HikerAI::LeaveTent() {
    if (const Ref<Tent> tent = std::exchange(_assignedTent, nullptr)) {
        tent->UnregisterHiker();
    }
}

ItemObject& HikerAI::SpawnCoin(int value) const {
    // Placed under the game's object and not the hiker's, so the coin does not go when the hiker
    // is destroyed.
    return *SpawnItem(*NormalLevel::Current()->Data()->MoneyData(), _collectTransform->Position(), value,
                      Game::Instance().GetTransform());
}

}  // namespace switchback
