/*
 * Two state behaviours that act on entry to their state: one disables the animator and may start a
 * routine to enable it again, the other deactivates the whole object.
 */
#include "navigation/animation/animator_switches.h"

#include "engine/animator/animator.h"
#include "engine/assets/fields.h"

namespace switchback {
namespace {

// Picks the segment for the wait from the animator's own update mode, so an animator on unscaled
// time waits in `RealTime`.
Segment SegmentOf(AnimatorUpdateMode mode) {
    switch (mode) {
        case AnimatorUpdateMode::Normal:
            return Segment::Frame;
        case AnimatorUpdateMode::Physics:
            return Segment::Physics;
        case AnimatorUpdateMode::UnscaledTime:
            return Segment::RealTime;
    }
    throw ArgumentOutOfRangeError("The animator's update mode is unknown.");
}

Routine EnableLater(Ref<Animator> animator, float seconds) {
    co_await Seconds(seconds);
    // The animator may be gone by the end of the wait, so the reference is tested only now.
    if (animator) {
        animator->SetEnabled(true);
    }
}

}  // namespace

void SetDisableStateMachine::Fields(FieldVisitor& field) {
    field("_durationMinMax", _durationMinMax);
}

void SetDisableStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    animator.SetKeepsState(true);
    animator.SetEnabled(false);
    // The lower end decides: a range from 0 to 2 starts no routine, just like the default of -1.
    if (_durationMinMax.Min() > 0.0f) {
        Routines::Start(EnableLater(animator, _durationMinMax.GetRandom()), SegmentOf(animator.UpdateMode()));
    }
}

void SetInactiveStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    animator.Owner().SetActive(false);
}

}  // namespace switchback
