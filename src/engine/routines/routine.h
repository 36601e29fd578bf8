#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/routines/suspension.h"
#include "engine/scene/ref.h"

namespace switchback {

class SceneObject;

/// The point of the frame at which a routine takes its steps.
enum class Segment {
    Frame,
    LateFrame,
    Physics,
    RealTime,  ///< Like `Frame`, but its seconds ignore the time scale.
};

/// Names a started routine. The default one and stale ones are safe to use.
struct RoutineHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    /// False once it has ended. One whose object went inactive ends at its next step.
    bool IsRunning() const;
    /// Ends the routine, if any, and clears the handle. From inside itself it first finishes its current step.
    void Kill();

    /// Waits until the routine has ended, however that came about; no pause when it already has.
    Suspension operator co_await() const;
};

namespace detail {

/// The object whose method a coroutine is, so that the coroutine is never resumed on a dead `this`.
template <class First, class... Rest>
Ref<const Object> SubjectOf(First& first, Rest&... /*rest*/) {
    if constexpr (std::convertible_to<First*, const Object*>) {
        return Ref<const Object>(first);
    } else {
        return {};
    }
}
inline Ref<const Object> SubjectOf() {
    return {};
}

}  // namespace detail

/// A coroutine that the scheduler steps; see `Routines::Start`. It takes its parameters by value and is never a
/// capturing lambda. One that is a method of an object ends with that object. Awaiting another `Routine` runs it in
/// place, as part of the waiter.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        template <class... Parameters>
        explicit promise_type(Parameters&... parameters) : subject(detail::SubjectOf(parameters...)) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        void Pause(Suspension pause) { wait = std::move(pause); }

        Ref<const Object> subject;
        Suspension wait;
        promise_type* inner = nullptr;  ///< The routine that this one is awaiting.
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// For a routine that supervises this one instead of starting or awaiting it: takes one step, and gives the pause
    /// to await before the next, or nothing at the end. Throws what the step throws.
    std::optional<Suspension> StepByHand();

    bool await_ready() const { return !_handle; }
    void await_suspend(Handle outer) const { outer.promise().inner = &_handle.promise(); }
    void await_resume() const {
        if (_handle && _handle.promise().failure) {
            std::rethrow_exception(_handle.promise().failure);
        }
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

namespace Routines {

/// Runs the first step inside this call and the others in `segment`. The routine ends for good at the first step at
/// which `owner` is inactive or destroyed; an object that is active again by then keeps its routines.
RoutineHandle Start(Routine routine, const Ref<SceneObject>& owner, Segment segment = Segment::Frame);
/// The same, tied to no scene object.
RoutineHandle Start(Routine routine, Segment segment = Segment::Frame);

/// Ends every routine tied to this object.
void KillAll(const SceneObject& owner);

/// The segment of the routine that is taking a step; `Segment::Frame` outside of any.
Segment CurrentSegment();

}  // namespace Routines
}  // namespace switchback
