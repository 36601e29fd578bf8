#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/routines/routine.h"

namespace switchback {

class Component;

namespace WaitExtender {

/// A wait that gives up after some seconds of game time, counted from its making. Copies share the outcome.
class Wait {
public:
    /// Polls once. The time-out is tested before the condition.
    bool KeepWaiting() const;
    bool HasTimedOut() const { return _state->hasTimedOut; }

    Suspension operator co_await() const;

protected:
    Wait(std::function<bool()> isOver, float timeOut);

private:
    struct State {
        std::function<bool()> isOver;
        double startTime;
        float timeOut;
        bool hasTimedOut = false;
    };

    std::shared_ptr<State> _state;
};

class WaitUntilInternal : public Wait {
public:
    WaitUntilInternal(std::function<bool()> predicate, float timeOut) : Wait(std::move(predicate), timeOut) {}
};

class WaitWhileInternal : public Wait {
public:
    WaitWhileInternal(std::function<bool()> predicate, float timeOut)
        : Wait(std::not_fn(std::move(predicate)), timeOut) {}
};

/// Has `component` watch the routine, so only the time-out ends it once that component's object is inactive.
class WaitEndInternal : public Wait {
public:
    WaitEndInternal(RoutineHandle routine, float timeOut, const Component& component);
};

Wait WaitUntil(const Component& component, std::function<bool()> predicate, float timeout);
Wait WaitWhile(const Component& component, std::function<bool()> predicate, float timeout);
/// Waits for a routine of the component to end.
Wait WaitEnd(const Component& component, RoutineHandle routine, float timeout);

// An authoring tool would act on these for the component that is selected in it. The game has no selection.
inline void LogSelected(const Component& /*component*/, std::string_view /*message*/,
                        const Ref<Object>& /*context*/ = {}) {}
inline void BreakSelected(const Component& /*component*/) {}

}  // namespace WaitExtender
}  // namespace switchback
