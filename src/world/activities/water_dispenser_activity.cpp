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
Routine Toss(Ref<ItemObject> bottle, Ref<Transform> hiker) {
    co_await bottle->JumpTo(hiker, {}, {}, TossHeight);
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
    co_await bottle->StartRoutine(Toss(bottle, hiker->GetTransform()));
    co_await Serve(hiker);
}

}  // namespace switchback
