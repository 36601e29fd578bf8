/*
 * Extends the activity with a stamina reward, paid out when a service ends with its reward.
 */
#pragma once

#include "world/activities/activity.h"

namespace switchback {

/// A bath that restores stamina.
class HotSpringActivity : public Activity {
public:
    void Fields(FieldVisitor& field) override;

protected:
    RoutineHandle OnActivity(HikerAI& hiker) override;
    void OnEndActivity(HikerAI& hiker, bool applyReward) override;

private:
    // The default, which Fields lets the asset replace.
    float _staminaGained = 50.0f;
};

}  // namespace switchback
