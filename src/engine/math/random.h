#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

/// The game's random numbers, seeded by the device. Whatever runs only with a window or with sound must not draw from
/// them, or a run without would play out differently.
namespace switchback::Random {

/// 0..1, both included.
float Value();
/// Both ends included, in either order.
float Range(float from, float to);
/// `to` is excluded; `from` when they are equal.
int Range(int from, int to);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

/// The same draws from a series of their own, for what only dresses the world, such as a prop's heading. However much
/// the scenery draws, and whenever, the game's own series and so its play stay as they are.
namespace Looks {

float Value();
float Range(float from, float to);
int Range(int from, int to);

}  // namespace Looks

}  // namespace switchback::Random
