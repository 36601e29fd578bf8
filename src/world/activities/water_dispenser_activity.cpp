#include "world/activities/water_dispenser_activity.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/item_data.h"
#include "world/items/item_object.h"
#include "world/stations/refill_point_interactable.h"

namespace switchback {
namespace {

constexpr float TossHeight = 1.5f;

/// Runs on the bottle's own object, so that none is left lying when the hiker goes early.
Routine Toss(Ref<ItemObject> bottle, Ref<Transform> hands) {
    co_await bottle->JumpTo(hands, {}, {}, TossHeight);
    Destroy(bottle->Owner());
}

}  // namespace

void WaterDispenserActivity::Fields(FieldVisitor& field) {
    Activity::Fields(field);
    field("_waterRefillPointInteractable", _waterRefillPointInteractable);
    field("_staminaGained", _staminaGained);
    field("_pileableItemData", _pileableItemData);
    field("_waterBottleSpawnTransform", _waterBottleSpawnTransform);
}

bool WaterDispenserActivity::CanGoToActivity() {
    return Activity::CanGoToActivity() && !_waterRefillPointInteractable->IsEmpty();
}

void WaterDispenserActivity::OnGoToActivity(HikerAI& hiker) {
    Reserve(hiker, _waterRefillPointInteractable);
}

RoutineHandle WaterDispenserActivity::OnActivity(HikerAI& hiker) {
    return hiker.StartRoutine(HandOutBottle(hiker));
}

void WaterDispenserActivity::OnEndActivity(HikerAI& hiker, bool applyReward) {
    if (applyReward) {
        hiker.SetStamina(hiker.Stamina() + _staminaGained);
    }
    Activity::OnEndActivity(hiker, applyReward);
}

Routine WaterDispenserActivity::HandOutBottle(Ref<HikerAI> hiker) {
    const Ref<ItemObject> bottle = SpawnItem(*_pileableItemData, _waterBottleSpawnTransform->Position());
    // Caught at the chest, where the hiker holds what it collects. A point raised by the hiker's height in the world
    // would rise with the trail: at the dispenser three metres up the mountain the bottle would stop in the air three
    // metres over the hiker's feet, well above its head, and at the foot of the mountain it would drop to the ground.
    co_await bottle->StartRoutine(Toss(bottle, hiker->CollectTransform()));
    co_await Serve(hiker);
}

}  // namespace switchback
