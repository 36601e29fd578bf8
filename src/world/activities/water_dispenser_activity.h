#pragma once

#include "world/activities/activity.h"

namespace switchback {

class PileableItemData;

/// Tosses the hiker a bottle that restores stamina. It needs water in its refill point, but takes none out by itself.
class WaterDispenserActivity : public Activity {
public:
    void Fields(FieldVisitor& field) override;

    bool CanGoToActivity() override;

protected:
    void OnGoToActivity(HikerAI& hiker) override;
    RoutineHandle OnActivity(HikerAI& hiker) override;
    void OnEndActivity(HikerAI& hiker, bool applyReward) override;

private:
    Routine HandOutBottle(Ref<HikerAI> hiker);

    Ref<RefillPointInteractable> _waterRefillPointInteractable;
    float _staminaGained = 0.0f;
    Ref<PileableItemData> _pileableItemData;  ///< The bottle.
    Ref<Transform> _waterBottleSpawnTransform;
};

}  // namespace switchback
