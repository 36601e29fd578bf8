/*
 * Keeps an entry for each started routine and resumes it when its segment runs and its pause is
 * over. Start takes the first step at once; later, Run asks LiveLeaf whether the routine may go on
 * and IsDue whether it is time, and Step resumes it through Advance and notes the next wake time.
 * A step can start or kill other routines while the entries are being walked, so the loops go by
 * index, entries stay put behind pointers, and End only marks them. Run erases the marked ones
 * after its loop in the Frame segment.
 */
#include "engine/routines/scheduler.h"

#include "engine/scene/log.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene_object.h"

namespace switchback {
namespace {

/// Sixty frames of 1/60 s add up to a hair under or over one second; either must count as one second.
constexpr double TimeTolerance = 1e-5;

}  // namespace

Scheduler::Scheduler() : _clock(PerEngine<FrameClock>()) {}

RoutineHandle Scheduler::Start(Routine routine, Ref<SceneObject> owner, Segment segment) {
    if (!routine) {
        return {};
    }
    // Ids begin at 1, since 0 means no routine, and rise with each entry, which keeps the list
    // sorted for FindEntry's binary search.
    const RoutineHandle handle{++_lastId};
    Entry& entry = *_entries.emplace_back(new Entry{handle.id, std::move(routine), std::move(owner), segment});
    if (LiveLeaf(entry)) {
        Step(entry);
    } else {
        End(entry);
    }
    return handle;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = FindEntry(handle);
    return entry && !entry->hasEnded;
}

void Scheduler::Kill(RoutineHandle handle) {
    if (Entry* entry = FindEntry(handle)) {
        End(*entry);
    }
}

void Scheduler::KillAll(const SceneObject& owner) {
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (_entries[i]->owner.Id() == owner.Id()) {
            End(*_entries[i]);
        }
    }
}

void Scheduler::EndOrphans() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        // An ended entry may have lost its coroutine, so hasEnded must be tested before the
        // promise is touched. An owner that is merely inactive is left for Run to judge.
        if (!entry.hasEnded && (entry.owner.IsDestroyed() || !LiveLeaf(entry.routine._handle.promise()))) {
            End(entry);
        }
    }
}

void Scheduler::KillEverything() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        End(*_entries[i]);
    }
    _entries.clear();
}

void Scheduler::Run(Segment segment) {
    // The count is fixed beforehand: routines started during the loop have already taken their
    // first step in Start.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.segment != segment || entry.hasEnded) {
            continue;
        }
        const Routine::promise_type* leaf = LiveLeaf(entry);
        if (!leaf) {
            End(entry);
        } else if (IsDue(entry, leaf->wait)) {
            Step(entry);
        }
    }
    if (segment == Segment::Frame) {
        std::erase_if(_entries, [](const auto& entry) { return entry->hasEnded; });
    }
}

Scheduler::Entry* Scheduler::FindEntry(RoutineHandle handle) const {
    const auto found = std::partition_point(_entries.begin(), _entries.end(),
                                            [&](const auto& entry) { return entry->id < handle.id; });
    return found != _entries.end() && (*found)->id == handle.id ? found->get() : nullptr;
}

Routine::promise_type* Scheduler::LiveLeaf(const Entry& entry) {
    if (!entry.owner.IsEmpty() && !(entry.owner && entry.owner->IsActiveInHierarchy())) {
        return nullptr;
    }
    return LiveLeaf(entry.routine._handle.promise());
}

Routine::promise_type* Scheduler::LiveLeaf(Routine::promise_type& root) {
    for (Routine::promise_type* promise = &root;; promise = promise->inner) {
        if (promise->subject.IsDestroyed()) {
            return nullptr;
        }
        if (!promise->inner) {
            return promise;
        }
    }
}

bool Scheduler::IsDue(Entry& entry, const Suspension& wait) {
    // The tick test makes even a pause of zero seconds last: one begun in frame 7 is not due
    // before frame 8.
    if (Tick(entry.segment) <= entry.pausedAt || TimeOf(entry.segment, wait) < entry.wakeTime) {
        return false;
    }
    if (!wait.isOver) {
        return true;
    }
    bool isOver = false;
    // The condition is stored in the coroutine's own frame. Marked as stepping, a routine that is
    // killed from inside its condition is not destroyed while that condition still runs.
    entry.isStepping = true;
    const bool hasAnswered = Guarded([&] { isOver = wait.isOver(); });
    entry.isStepping = false;
    if (!hasAnswered || entry.hasEnded) {
        End(entry);
        return false;
    }
    return isOver;
}

void Scheduler::Step(Entry& entry) {
    Routine::promise_type& root = entry.routine._handle.promise();
    // Steps can nest, as one routine may start another, so the outer segment is put back
    // afterwards.
    const Segment outerSegment = std::exchange(_currentSegment, entry.segment);
    entry.isStepping = true;
    const bool isPaused = Advance(root);
    entry.isStepping = false;
    _currentSegment = outerSegment;

    if (!isPaused || entry.hasEnded) {
        // The failure lives in the promise, so it is logged before End destroys it.
        LogException(root.failure);
        End(entry);
        return;
    }
    const Routine::promise_type* leaf = &root;
    while (leaf->inner) {
        leaf = leaf->inner;
    }
    entry.pausedAt = Tick(entry.segment);
    // A one-second wait begun at 2.0 wakes from 2.99999 on.
    entry.wakeTime = TimeOf(entry.segment, leaf->wait) + leaf->wait.seconds - TimeTolerance;
}

bool Scheduler::Advance(Routine::promise_type& promise) {
    const auto handle = Routine::Handle::from_promise(promise);
    // Runs the innermost routine first. When a resumed routine awaits another, the loop goes round
    // to start that one within the same step.
    do {
        if (promise.inner && Advance(*promise.inner)) {
            return true;
        }
        // Cleared before resuming, because the outer routine may then destroy the finished one or
        // await the next.
        promise.inner = nullptr;
        if (handle.done()) {
            return false;
        }
        if (promise.subject.IsDestroyed()) {
            return true;  // Left paused, for `LiveLeaf` to find.
        }
        handle.resume();
    } while (promise.inner);
    return !handle.done();
}

void Scheduler::End(Entry& entry) {
    entry.hasEnded = true;
    // A coroutine cannot be destroyed while it runs; Step and IsDue call End again once it has
    // stopped.
    if (!entry.isStepping) {
        entry.routine = {};
    }
}

long Scheduler::Tick(Segment segment) const {
    return segment == Segment::Physics ? _clock.physicsStepCount : _clock.frameCount;
}

double Scheduler::TimeOf(Segment segment, const Suspension& wait) const {
    if (wait.isUnscaled || segment == Segment::RealTime) {
        return _clock.unscaledNow;
    }
    return segment == Segment::Physics ? _clock.PhysicsNow() : _clock.now;
}

}  // namespace switchback
