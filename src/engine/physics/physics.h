#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace switchback {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;  ///< How far the ray, or the centre of the sphere, had come.
};

/// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

/// The simulation as a whole. Queries see every transform as it is now, not as it was in the last physics step.
namespace Physics {

Vector3 Gravity();

/// While this is off, rigid bodies rest and triggers are silent, except in `Simulate`.
bool IsAutomatic();
void SetAutomatic(bool isAutomatic);

/// Takes one step by hand: moves the rigid bodies and delivers the trigger contacts.
void Simulate(float seconds);

/// The layers that this one collides and triggers with.
LayerMask LayersMetBy(int layer);

// A cast never hits a collider that it starts inside. Its direction may have any length; a zero one hits nothing.

std::optional<RayHit> CastRay(Vector3 origin, Vector3 direction, float maxDistance,
                              LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Hit);

/// Fills `hits` with the colliders along the ray, nearest first, and returns how many there were room for.
std::size_t CastRayThrough(Vector3 origin, Vector3 direction, float maxDistance, std::span<RayHit> hits,
                           LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Hit);

std::optional<RayHit> CastSphere(Vector3 center, float radius, Vector3 direction, float maxDistance,
                                 LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Hit);

/// Fills `found` with the colliders that touch the sphere, oldest first, and returns how many there were room for.
std::size_t FindInSphere(Vector3 center, float radius, std::span<Ref<Collider>> found,
                         LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Hit);

}  // namespace Physics
}  // namespace switchback
