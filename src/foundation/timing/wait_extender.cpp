#include "foundation/timing/wait_extender.h"

#include "engine/scene/time.h"

namespace switchback::WaitExtender {

Wait::Wait(std::function<bool()> isOver, float timeOut)
    : _state(std::make_shared<State>(State{std::move(isOver), Time::Now(), timeOut})) {}

bool Wait::KeepWaiting() const {
    if (_state->timeOut <= static_cast<float>(Time::Now() - _state->startTime)) {
        _state->hasTimedOut = true;
        return false;
    }
    return !_state->isOver();
}

Suspension Wait::operator co_await() const {
    return Until([wait = *this] { return !wait.KeepWaiting(); });
}

Wait WaitUntil(const Component& /*component*/, std::function<bool()> predicate, float timeout) {
    return {std::move(predicate), timeout};
}

Wait WaitWhile(const Component& /*component*/, std::function<bool()> predicate, float timeout) {
    return {std::not_fn(std::move(predicate)), timeout};
}

Wait WaitEnd(const Component& /*component*/, RoutineHandle routine, float timeout) {
    return {[routine] { return !routine.IsRunning(); }, timeout};
}

}  // namespace switchback::WaitExtender
