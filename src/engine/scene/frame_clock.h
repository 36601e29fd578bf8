#pragma once

namespace switchback {

/// The state behind `Time`. Only the frame loop and the routine scheduler use it directly.
struct FrameClock {
    /// Throws when the last frame is still under way.
    void BeginFrame(float realSeconds);
    /// Enters the next physics step if game time has reached it; false when this frame has no more.
    bool BeginPhysicsStep();
    double PhysicsNow() const;

    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long frameCount = 0;
    long physicsStepCount = 0;
    bool isInFrame = false;
    bool isInPhysicsStep = false;
};

}  // namespace switchback
