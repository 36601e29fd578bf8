#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/physics/geometry/collider_shape.h"

namespace switchback {

/// Which layer something is on and which layers it meets, as bits.
struct CollisionFilter {
    std::uint32_t layer = 0;
    std::uint32_t meets = 0;
};

struct BodyMotion {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;  ///< Radians a second.
};

struct BodySettings {
    float mass = 1.0f;
    float friction = 0.6f;
    float bounciness = 0.0f;
    bool freezeRotation = false;
    CollisionFilter filter;
};

/// Lets bodies fall, collide and come to rest, through Bullet.
///
/// Bullet walks over everything it holds in every step, so it is not given the level. Before each step it is lent
/// the scenery near the bodies that are awake, and while none is awake it does not run at all.
class Dynamics {
public:
    /// A simulated body. It leaves the simulation when it is destroyed, which must be before the simulation is.
    class Body {
    public:
        /// The shapes are convex and given in world space, for a body placed as `motion` says.
        Body(Dynamics& dynamics, std::span<const ColliderShape* const> shapes, const BodySettings& settings,
             const BodyMotion& motion);
        ~Body();

        BodyMotion Motion() const;
        void SetVelocities(Vector3 velocity, Vector3 angularVelocity);

        /// The region that the body can reach in a step of this length.
        Bounds Reach(float seconds) const;

        /// Takes back whatever part of the last step pushed the body out of an overlap faster than `maxSpeed`.
        void LimitDepenetration(float maxSpeed, float seconds);

        bool IsAwake() const;
        void Wake();

    private:
        struct State;
        std::unique_ptr<State> _state;
    };

    Dynamics();
    ~Dynamics();

    /// Offers a piece of scenery for the next step. A new revision of an id replaces the old one.
    void LendScenery(std::uint64_t id, std::uint64_t revision, const ColliderShape& shape, CollisionFilter filter);

    /// Gravity and drag are not applied here: they are in the velocities that the bodies were given.
    void Step(float seconds);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace switchback
