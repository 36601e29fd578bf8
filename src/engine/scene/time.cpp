/*
 * Advances game time and real time once per frame, and lets physics follow game time in fixed
 * steps. `BeginFrame` sets the frame's deltas, then repeated calls of `BeginPhysicsStep` let
 * physics catch up. While a step is open, `Time::Delta` and `Time::Now` report the step instead of
 * the frame.
 */
#include "engine/scene/time.h"

#include "engine/scene/errors.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

/// After a stall the game slows down rather than leaping, which would cost more physics steps and stall it again.
constexpr float LongestFrame = 1.0f / 3.0f;
constexpr float FastestScale = 100.0f;

float NonNegative(float value) {
    return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

FrameClock& Current() {
    return PerEngine<FrameClock>();
}

}  // namespace

void FrameClock::BeginFrame(float realSeconds) {
    if (std::exchange(isInFrame, true)) {
        throw InvalidOperationError("A frame cannot be stepped from inside a frame.");
    }
    unscaledDelta = NonNegative(realSeconds);
    // The cap comes before the scale: 0.5 real seconds at scale 2 give 1/3 * 2, about 0.67.
    delta = std::min(unscaledDelta, LongestFrame) * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;
}

bool FrameClock::BeginPhysicsStep() {
    // With `now` at 0.05 and no steps taken, two calls return true and reach 0.04; the third
    // returns false, which also closes the step.
    isInPhysicsStep = PhysicsNow() + Time::PhysicsStep <= now;
    physicsStepCount += isInPhysicsStep ? 1 : 0;
    return isInPhysicsStep;
}

double FrameClock::PhysicsNow() const {
    return static_cast<double>(physicsStepCount) * Time::PhysicsStep;
}

float Time::Delta() {
    const FrameClock& clock = Current();
    return clock.isInPhysicsStep ? PhysicsStep : clock.delta;
}

float Time::UnscaledDelta() {
    return Current().unscaledDelta;
}

double Time::Now() {
    const FrameClock& clock = Current();
    return clock.isInPhysicsStep ? clock.PhysicsNow() : clock.now;
}

double Time::UnscaledNow() {
    return Current().unscaledNow;
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    // An infinite scale becomes 0, not 100.
    Current().scale = std::min(NonNegative(scale), FastestScale);
}

long Time::FrameCount() {
    return Current().frameCount;
}

}  // namespace switchback
