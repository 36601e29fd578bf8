#pragma once

#include "world/activities/activity.h"

namespace switchback {

/// Rents out a walking stick.
class EquipmentRenterActivity : public Activity {
protected:
    RoutineHandle OnActivity(HikerAI& hiker) override;
    void OnEndActivity(HikerAI& hiker, bool applyReward) override;
};

}  // namespace switchback
