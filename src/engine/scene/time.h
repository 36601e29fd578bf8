#pragma once

/// The engine's clock, in seconds. It advances once per frame.
namespace switchback::Time {

inline constexpr float PhysicsStep = 0.02f;

/// Game time that this frame covers; inside a physics step, that step's length.
float Delta();
float UnscaledDelta();

/// Game time since the engine started; inside a physics step, that step's time.
double Now();
double UnscaledNow();

/// How fast game time runs, from the next frame on. Negative and non-finite values read as 0.
float Scale();
void SetScale(float scale);

long FrameCount();

}  // namespace switchback::Time
