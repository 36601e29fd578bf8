/*
 * Turns back a hiker that enters in the Hike state while _unlockableDependant is not unlocked.
 * Hikers in any other state, such as those already leaving, pass through unaffected.
 */
#include "world/hikers/leave_area.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "world/economy/unlockable.h"
#include "world/hikers/hiker_ai.h"

namespace switchback {

void LeaveArea::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_unlockableDependant", _unlockableDependant);
}

void LeaveArea::OnTriggerEnter(Collider& other) {
    const Ref<HikerAI> hiker = other.Owner().Find<HikerAI>();
    if (hiker && hiker->State() == HikerAI::StateType::Hike && !_unlockableDependant->IsUnlocked()) {
        hiker->OnLeaveAreaEnter();
    }
}

}  // namespace switchback
