/*
 * Bathes the hiker with the plain timed service and adds the stamina before the base call, which
 * takes the fee, frees the spot and sends the hiker on.
 */
#include "world/activities/hot_spring_activity.h"

#include "engine/assets/fields.h"
#include "world/hikers/hiker_ai.h"

namespace switchback {

void HotSpringActivity::Fields(FieldVisitor& field) {
    Activity::Fields(field);
    field("_staminaGained", _staminaGained);
}

RoutineHandle HotSpringActivity::OnActivity(HikerAI& hiker) {
    return hiker.StartRoutine(Serve(hiker));
}

void HotSpringActivity::OnEndActivity(HikerAI& hiker, bool applyReward) {
    if (applyReward) {
        hiker.SetStamina(hiker.Stamina() + _staminaGained);
    }
    Activity::OnEndActivity(hiker, applyReward);
}

}  // namespace switchback
