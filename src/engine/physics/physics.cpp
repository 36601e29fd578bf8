/*
 * Offers casts and sphere searches over the colliders in the engine's PhysicsWorld, and passes
 * settings and stepping on to it. Casts all run through Cast: the world finds candidates in the
 * box around the whole path, each is tested by its shape, and a callback decides which hits to
 * keep. CastSphere keeps the nearest, CastRayThrough a sorted list, and CastRay is a CastSphere of
 * radius zero.
 */
#include "engine/physics/physics.h"

#include "engine/physics/geometry/shape_queries.h"
#include "engine/physics/world/physics_world.h"

namespace switchback {

namespace {

/// An endless cast is searched this far.
constexpr float LongestCast = 1e6f;

/// A sphere smaller than this is cast as a ray.
constexpr float SmallestSphere = 1e-3f;

/// Calls `report` with each collider that the sphere meets on its way, oldest first.
template <class Report>
void Cast(const Capsule& sphere, Vector3 direction, float maxDistance, LayerMask layers, Triggers triggers,
          Report report) {
    const Ray ray(sphere.axis.from, direction);
    // The distance test is written as a negation so that NaN is turned away too.
    if (ray.direction == Vectors::Zero || !IsFinite(ray.direction) || !IsFinite(ray.origin) || !(maxDistance >= 0.0f)) {
        return;
    }
    maxDistance = std::min(maxDistance, LongestCast);

    const bool isRay = sphere.radius < SmallestSphere;
    const Bounds region = sphere.SweptExtent(ray.direction * maxDistance);
    for (ColliderState* collider : PerEngine<PhysicsWorld>().Find(region, layers, triggers)) {
        const ColliderShape& shape = collider->CurrentShape();
        const auto hit = isRay ? Raycast(shape, ray, maxDistance) : Sweep(shape, sphere, ray.direction, maxDistance);
        // Sweep alone would report a collider that the sphere already overlaps, at distance 0. A
        // way out that is not zero gives such a collider away, while one that is merely touched
        // still counts. Raycast deals with a start inside by itself.
        if (hit && (isRay || WayOut(shape, sphere) == Vectors::Zero)) {
            report(RayHit{collider->GetCollider(), hit->point, hit->normal, hit->distance});
        }
    }
}

}  // namespace

Vector3 Physics::Gravity() {
    return PerEngine<PhysicsWorld>().Settings().gravity;
}

bool Physics::IsAutomatic() {
    return PerEngine<PhysicsWorld>().IsAutomatic();
}

void Physics::SetAutomatic(bool isAutomatic) {
    PerEngine<PhysicsWorld>().SetAutomatic(isAutomatic);
}

void Physics::Simulate(float seconds) {
    PerEngine<PhysicsWorld>().Simulate(seconds);
}

LayerMask Physics::LayersMetBy(int layer) {
    return PerEngine<PhysicsWorld>().Settings().LayersMetBy(layer);
}

std::optional<RayHit> Physics::CastRay(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    return CastSphere(origin, 0.0f, direction, maxDistance, layers, triggers);
}

std::size_t Physics::CastRayThrough(Vector3 origin, Vector3 direction, float maxDistance, std::span<RayHit> hits,
                                    LayerMask layers, Triggers triggers) {
    std::size_t count = 0;
    Cast(Capsule::Sphere(origin, 0.0f), direction, maxDistance, layers, triggers, [&](RayHit hit) {
        // Keeps the nearest hits in order. With room for three and 2, 5, 9 held, a hit at 4 goes
        // in second and 9 drops off; a hit at 10 finds its place at the end and is ignored, as is
        // everything when `hits` is empty. Equal distances stay in the order reported.
        const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &RayHit::distance);
        if (place != hits.end()) {
            // Grows before the shift, so that the last hit has a slot to move into.
            count = std::min(count + 1, hits.size());
            std::shift_right(place, hits.first(count).end(), 1);
            *place = std::move(hit);
        }
    });
    return count;
}

std::optional<RayHit> Physics::CastSphere(Vector3 center, float radius, Vector3 direction, float maxDistance,
                                          LayerMask layers, Triggers triggers) {
    std::optional<RayHit> nearest;
    // A negative radius becomes zero, which Cast treats as a ray.
    const Capsule sphere = Capsule::Sphere(center, std::max(0.0f, radius));
    Cast(sphere, direction, maxDistance, layers, triggers, [&nearest](RayHit hit) {
        // On a tie, the hit reported first stays.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = std::move(hit);
        }
    });
    return nearest;
}

std::size_t Physics::FindInSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers,
                                  Triggers triggers) {
    std::size_t count = 0;
    const Bounds region = Capsule::Sphere(center, radius).Extent();
    for (ColliderState* collider : PerEngine<PhysicsWorld>().Find(region, layers, triggers)) {
        // Once `found` is full, the remaining colliders are passed over untested. What is kept
        // follows the order of Find, not the distance.
        if (count < found.size() && Touches(collider->CurrentShape(), center, radius)) {
            found[count++] = collider->GetCollider();
        }
    }
    return count;
}

}  // namespace switchback
