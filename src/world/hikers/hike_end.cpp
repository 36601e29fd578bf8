/*
 * Records that a hiker entering the trigger has seen the summit and starts its return; colliders
 * without a HikerAI are ignored.
 */
#include "world/hikers/hike_end.h"

#include "engine/physics/collider.h"
#include "world/hikers/hiker_ai.h"

namespace switchback {

void HikeEnd::OnTriggerEnter(Collider& other) {
    if (const Ref<HikerAI> hiker = other.Owner().Find<HikerAI>()) {
        hiker->SetSawSummit(true);
        hiker->OnLeaveAreaEnter();
    }
}

}  // namespace switchback
