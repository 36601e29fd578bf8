/*
 * Links the public routine calls to the engine's Scheduler. Handles look it up without insisting
 * that it exists, and count as not running when it does not. StepByHand makes no scheduler entry
 * and drives the coroutine through the static helpers alone.
 */
#include "engine/routines/routine.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene_object.h"

namespace switchback {

bool RoutineHandle::IsRunning() const {
    const Scheduler* scheduler = FindPerEngine<Scheduler>();
    return scheduler && scheduler->IsRunning(*this);
}

void RoutineHandle::Kill() {
    // Cleared first, because ending the routine can destroy the very coroutine frame that holds
    // this handle.
    const RoutineHandle handle = std::exchange(*this, {});
    if (Scheduler* scheduler = FindPerEngine<Scheduler>()) {
        scheduler->Kill(handle);
    }
}

Suspension RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

std::optional<Suspension> Routine::StepByHand() {
    if (!_handle || _handle.done() || !Scheduler::LiveLeaf(_handle.promise())) {
        return std::nullopt;
    }
    if (!Scheduler::Advance(_handle.promise())) {
        // Rethrows the failure that the coroutine stored, if it ended with one.
        await_resume();
        return std::nullopt;
    }
    const promise_type* leaf = Scheduler::LiveLeaf(_handle.promise());
    Suspension pause = leaf ? leaf->wait : NextFrame();
    // Otherwise a condition that has come true meanwhile would let the supervisor take two steps
    // with no frame between.
    pause.mayBeSkipped = false;
    return pause;
}

RoutineHandle Routines::Start(Routine routine, const Ref<SceneObject>& owner, Segment segment) {
    // The scheduler reads an empty owner as tied to nothing, so a missing one is turned away here.
    return owner ? PerEngine<Scheduler>().Start(std::move(routine), owner, segment) : RoutineHandle();
}

RoutineHandle Routines::Start(Routine routine, Segment segment) {
    return PerEngine<Scheduler>().Start(std::move(routine), nullptr, segment);
}

void Routines::KillAll(const SceneObject& owner) {
    PerEngine<Scheduler>().KillAll(owner);
}

Segment Routines::CurrentSegment() {
    return PerEngine<Scheduler>().CurrentSegment();
}

}  // namespace switchback
