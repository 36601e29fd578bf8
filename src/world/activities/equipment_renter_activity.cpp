/*
 * Serves with the plain timed routine and hands over the stick before the base call, which takes
 * the fee and sends the hiker on.
 */
#include "world/activities/equipment_renter_activity.h"

#include "world/hikers/hiker_ai.h"

namespace switchback {

RoutineHandle EquipmentRenterActivity::OnActivity(HikerAI& hiker) {
    return hiker.StartRoutine(Serve(hiker));
}

void EquipmentRenterActivity::OnEndActivity(HikerAI& hiker, bool applyReward) {
    if (applyReward) {
        hiker.SetHasWalkingStick(true);
    }
    Activity::OnEndActivity(hiker, applyReward);
}

}  // namespace switchback
