#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "world/items/inventory.h"

namespace switchback {

class Activity;
class Camp;
class Emote;
class HikerData;
class HikerInventory;
class ItemPile;
class MoneyStack;
class NavigationQueue;
class Navigator;
class NPCCharacter;
class Tent;

/// The mind of one visitor. It hikes towards the summit while its stamina lasts, littering as it goes, is drawn into
/// the activities and camps whose triggers it crosses, and at last walks back to the exit.
///
/// Each state has one routine. Leaving a state gives back whatever was held in it.
class HikerAI : public Component, public IInventoryProvider {
public:
    enum class StateType { None = 0, WaitForRest = 1, GoToRest = 2, Activity = 3, Hike = 4, Leave = 5 };

    /// The share of the stamina that walking costs with a stick.
    static constexpr float WalkingStickMultiplier = 0.8f;
    static constexpr float WalkingStickInitialDurability = 20.0f;
    /// Seconds of walking.
    static constexpr float TimeForGenerationOneTrash = 10.0f;
    static constexpr float MaxStamina = 100.0f;

    HikerAI();
    ~HikerAI() override;

    void Fields(FieldVisitor& field) override;

    StateType State() const { return _state; }
    /// Setting the present state does nothing.
    void SetState(StateType state);

    const Ref<HikerData>& Data() const { return _data; }
    const Ref<switchback::NPCCharacter>& NPCCharacter() const { return _npcCharacter; }
    const Ref<switchback::Emote>& Emote() const { return _emote; }
    Navigator& GetNavigator() const;
    ItemPile& Pile() const;

    IInventory& Inventory() override;
    Ref<Transform> CollectTransform() const override;
    bool CanCollectPickableItem() const override { return false; }

    float Stamina() const { return _stamina; }
    void SetStamina(float stamina);
    /// Pays for `time` seconds of walking. The stick wears by as much, whether or not there is one.
    void SpendStamina(float time);
    float StaminaConsumptionMultiplier() const { return _staminaConsumptionMultiplier; }
    void SetStaminaConsumptionMultiplier(float multiplier) { _staminaConsumptionMultiplier = multiplier; }
    bool HasWalkingStick() const { return _hasWalkingStick; }
    void SetHasWalkingStick(bool hasWalkingStick) { _hasWalkingStick = hasWalkingStick; }
    /// How many of the tiles' slowing triggers the hiker is in.
    int TerraformableMovementTriggeredCount() const { return _terraformableMovementTriggeredCount; }
    void SetTerraformableMovementTriggeredCount(int count) { _terraformableMovementTriggeredCount = count; }

    bool SawSummit() const { return _sawSummit; }
    /// True also shows the hiker's amazement.
    void SetSawSummit(bool sawSummit);

    int TrashCount() const { return _trashCount; }
    void SetTrashCount(int count) { _trashCount = count; }
    /// How much litter the hiker carries before it starts throwing it away.
    int TrashCountMax() const { return _trashCountMax; }
    void SetTrashCountMax(int count);
    void GenerateTrash(float elapsedTime);
    void ThrowTrash();

    /// Drops a coin for the player to pick up. The handle ends when it has landed.
    RoutineHandle LootMoney();
    /// Pays one coin into the stack. The handle ends when it has arrived.
    RoutineHandle LootMoney(const Ref<MoneyStack>& moneyStack, int value);

    /// Only the first visit to a camp counts.
    void OnCampEnter(const Ref<Camp>& camp);
    void AssignTent(const Ref<Tent>& tent);
    void OnActivityEnter(const Ref<Activity>& activity);
    /// The activity is done with the hiker.
    void OnEndActivity(const Ref<Activity>& activity);
    /// Stops for a moment, then leaves.
    void OnLeaveAreaEnter();

    /// Under way, on foot or on a link.
    bool IsTravelling() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine RunState(StateType state);
    Routine RoutineOf(StateType state);
    Routine Hike();
    Routine UseActivity();
    Routine WaitForRest();
    Routine GoToRest();
    Routine Leave();
    Routine WalkToExit(Vector3 exit);
    Routine TurnBack();
    Routine ThrowExcessTrash();
    Routine Pay(Ref<MoneyStack> moneyStack, int value);

    void KeepWalkingTo(const Vector3& position);
    void LeaveActivity();
    void LeaveRestQueue();
    void LeaveTent();
    ItemObject& SpawnCoin(int value) const;

    Ref<Transform> _collectTransform;  ///< Where its coins and litter appear.
    Ref<switchback::Emote> _emote;

    Ref<HikerData> _data;
    Ref<switchback::NPCCharacter> _npcCharacter;
    std::unique_ptr<HikerInventory> _inventory;
    bool _isInitialized = false;

    StateType _state = StateType::None;
    RoutineHandle _stateRoutineHandle;
    RoutineHandle _turnBackRoutineHandle;
    bool _sawSummit = false;

    std::vector<Ref<Camp>> _campsReached;
    Ref<Camp> _currentCamp;
    Ref<NavigationQueue> _currentQueue;  ///< The rest line that the hiker stands in.
    Ref<Tent> _assignedTent;

    Ref<Activity> _currentActivity;  ///< The last one entered.
    Ref<Activity> _joinedActivity;   ///< The one that took the hiker, which crossing another's trigger does not change.
    bool _inActivity = false;

    float _stamina = MaxStamina;
    float _staminaConsumptionMultiplier = 1.0f;
    bool _hasWalkingStick = false;
    float _walkingStickDurability = WalkingStickInitialDurability;
    int _terraformableMovementTriggeredCount = 0;

    int _trashCount = 0;
    int _trashCountMax = 0;
    float _trashGenerationTimer = 0.0f;
};

}  // namespace switchback
