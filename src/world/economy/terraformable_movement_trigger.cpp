/*
 * Slows and tires hikers while a trigger holds them. Each trigger lists the hikers it has counted,
 * and each hiker carries the number of triggers that hold it. Entering raises both, while an exit
 * or a disable takes back only what was listed, so the two stay in step.
 */
#include "world/economy/terraformable_movement_trigger.h"

#include "engine/physics/collider.h"
#include "presentation/effects/emote.h"
#include "world/characters/npc_character.h"
#include "world/hikers/hiker_ai.h"

namespace switchback {
namespace {

void SetMultipliers(HikerAI& hiker, float speed, float staminaConsumption) {
    hiker.NPCCharacter()->SetMoveSpeedMultiplier(speed);
    hiker.SetStaminaConsumptionMultiplier(staminaConsumption);
}

/// Triggers may overlap: a hiker recovers only on leaving the last.
void Release(HikerAI& hiker) {
    hiker.SetTerraformableMovementTriggeredCount(hiker.TerraformableMovementTriggeredCount() - 1);
    if (hiker.TerraformableMovementTriggeredCount() == 0) {
        SetMultipliers(hiker, 1, 1);
    }
}

}  // namespace

void TerraformableMovementTrigger::OnTriggerEnter(Collider& other) {
    const Ref<HikerAI> hiker = other.Owner().Find<HikerAI>();
    // References to hikers that no longer exist are dropped here, so the list does not fill up
    // with them.
    std::erase(_hikersInside, nullptr);
    if (!hiker || !Enabled() || std::count(_hikersInside.begin(), _hikersInside.end(), hiker) > 0) {
        return;
    }
    _hikersInside.push_back(hiker);
    hiker->SetTerraformableMovementTriggeredCount(hiker->TerraformableMovementTriggeredCount() + 1);
    // The multipliers are set, not multiplied: in two overlapping triggers the speed is still 0.5,
    // not 0.25.
    SetMultipliers(*hiker, MoveSpeedMultiplier, StaminaConsumptionMultiplier);
    if (!hiker->SawSummit()) {
        hiker->Emote()->ShowTired();
    }
}

void TerraformableMovementTrigger::OnTriggerExit(Collider& other) {
    const Ref<HikerAI> hiker = other.Owner().Find<HikerAI>();
    // An exit without a counted entry, as after entering while disabled, must not lower the count.
    if (hiker && std::erase(_hikersInside, hiker) > 0) {
        Release(*hiker);
    }
}

// A trigger that goes away reports no exits.
void TerraformableMovementTrigger::OnDisable() {
    // The list is emptied first, so a late exit finds nothing to release a second time.
    for (const Ref<HikerAI>& hiker : std::exchange(_hikersInside, {})) {
        if (hiker) {
            Release(*hiker);
        }
    }
}

}  // namespace switchback
