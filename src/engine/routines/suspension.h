#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace switchback {

/// What a routine or a task pauses for. Anything else becomes awaitable through `Suspension operator co_await() const`.
/// A pause always lasts at least until the next run of the waiter's segment in a later frame or physics step.
struct [[nodiscard]] Suspension {
    float seconds = 0;
    bool isUnscaled = false;
    std::function<bool()> isOver;  ///< Polled once per run of the segment.
    bool mayBeSkipped = false;     ///< No pause at all when `isOver` already holds.

    bool await_ready() const { return mayBeSkipped && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().Pause(std::move(*this));
    }
    void await_resume() const {}
};

/// Goes on at time scale 0. In the physics segment it is the next physics step.
inline Suspension NextFrame() {
    return {};
}

/// In the time of the waiter's segment: game time, except in `Segment::RealTime` and in tasks.
inline Suspension Seconds(float seconds) {
    return {.seconds = seconds};
}

inline Suspension UnscaledSeconds(float seconds) {
    return {.seconds = seconds, .isUnscaled = true};
}

/// No pause when the condition already holds.
inline Suspension Until(std::function<bool()> condition) {
    return {.isOver = std::move(condition), .mayBeSkipped = true};
}

}  // namespace switchback
