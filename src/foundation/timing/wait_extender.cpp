/*
 * Builds waits that end on a condition or on a time-out, whichever a poll finds first. Awaiting
 * one polls KeepWaiting through Until. To wait for a routine, a small watcher routine sets a
 * shared flag at its end, and that flag serves as the condition.
 */
#include "foundation/timing/wait_extender.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace switchback::WaitExtender {
namespace {

// The watcher and the predicate both own the flag, so it lives as long as either of them.
Routine NoteEnd(RoutineHandle routine, std::shared_ptr<bool> routineEnded) {
    co_await routine;
    *routineEnded = true;
}

std::function<bool()> WatchForEnd(RoutineHandle routine, const Component& component) {
    const auto routineEnded = std::make_shared<bool>(false);
    Routines::Start(NoteEnd(routine, routineEnded), component.Owner());
    return [routineEnded] { return *routineEnded; };
}

}  // namespace

Wait::Wait(std::function<bool()> isOver, float timeOut)
    : _state(std::make_shared<State>(State{std::move(isOver), Time::Now(), timeOut})) {}

bool Wait::KeepWaiting() const {
    // A time-out of 0 or less ends the wait at the first poll and counts as timed out, even when
    // the condition already holds.
    if (_state->timeOut <= static_cast<float>(Time::Now() - _state->startTime)) {
        _state->hasTimedOut = true;
        return false;
    }
    return !_state->isOver();
}

Suspension Wait::operator co_await() const {
    // The copy lets a temporary wait be awaited, and its shared state lets the caller's own copy
    // report HasTimedOut afterwards.
    return Until([wait = *this] { return !wait.KeepWaiting(); });
}

WaitEndInternal::WaitEndInternal(RoutineHandle routine, float timeOut, const Component& component)
    : Wait(WatchForEnd(routine, component), timeOut) {}

Wait WaitUntil(const Component& /*component*/, std::function<bool()> predicate, float timeout) {
    return WaitUntilInternal(std::move(predicate), timeout);
}

Wait WaitWhile(const Component& /*component*/, std::function<bool()> predicate, float timeout) {
    return WaitWhileInternal(std::move(predicate), timeout);
}

Wait WaitEnd(const Component& component, RoutineHandle routine, float timeout) {
    return WaitEndInternal(routine, timeout, component);
}

}  // namespace switchback::WaitExtender
