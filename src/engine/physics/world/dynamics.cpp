/*
 * Simulates bodies in a Bullet world that holds them as long as they live, and scenery only while
 * it is lent. Pose turns an engine shape into a Bullet shape with a world pose, and Join makes one
 * shape of a body's parts, with their mean position as the centre of mass. For one step,
 * velocities are set and scenery is lent, Step runs Bullet once, and LimitDepenetration corrects
 * the outcome before Motion reads it. Bodies and scenery take themselves out of the world when
 * destroyed, so it has to outlive both.
 */
#include "engine/physics/world/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/geometry/triangle_tree.h"

namespace switchback {

namespace {

/// Bullet multiplies the values of the two sides of a contact, so with these the body alone decides.
constexpr float SceneryFriction = 1.0f;
// A body of bounciness 0.5 keeps 0.5 * 1 against scenery, while two such bodies get 0.25 between
// them.
constexpr float SceneryBounciness = 1.0f;

/// Without some, a ball would roll on level ground for ever.
constexpr float RollingFriction = 0.02f;

// Bullet lets a body sleep only after it has stayed below both this and the angular limit for a
// while.
constexpr float SleepSpeed = 0.1f;
constexpr float SleepAngularSpeed = 0.2f;

/// Bullet needs some thickness around a hull to find its contacts quickly.
constexpr float HullMargin = 0.01f;

// Lower limit for radii and box half sizes, so a box of no height still becomes 0.01 thick.
constexpr float ThinnestHalfSize = 0.005f;
constexpr float ReachMargin = 0.1f;

/// Bullet sets its pools aside up front, and falls back on the heap when they run out.
constexpr int PooledContacts = 256;

struct PosedShape {
    std::shared_ptr<btCollisionShape> shape;
    btTransform pose;
    float innerRadius = 0.0f;  ///< Of a ball around the pose's origin that fits inside.
};

// The pose sits halfway along the axis and turns Bullet's upright capsule onto it. Bullet's height
// leaves out the caps: an axis of length 2 with radius 0.5 makes a capsule 3 long. An axis of
// negligible length gives a sphere.
PosedShape PoseRound(const Capsule& round) {
    const Vector3 axis = round.axis.to - round.axis.from;
    const float radius = std::max(round.radius, ThinnestHalfSize);
    const btTransform pose = ToBullet(round.axis.from + axis * 0.5f, RotationBetween(Vectors::Up, axis));
    if (Length(axis) <= NegligibleLength) {
        return {std::make_shared<btSphereShape>(radius), pose, radius};
    }
    return {std::make_shared<btCapsuleShape>(radius, Length(axis)), pose, radius};
}

float Least(Vector3 v) {
    return std::min({v.x, v.y, v.z});
}

PosedShape PoseBox(const OrientedBox& box) {
    const Vector3 halfSize = Max(box.halfSize, Vector3(ThinnestHalfSize));
    return {std::make_shared<btBoxShape>(ToBullet(halfSize)), ToBullet(box.center, box.rotation), Least(halfSize)};
}

// Corners are stored relative to the centre of the extent, which becomes the pose's origin. The
// local bounds are worked out once after the last point instead of for each one. A hull need not
// fill its extent, hence the halved inner radius.
PosedShape PoseHull(const ColliderShape& shape) {
    const Bounds& extent = shape.Extent();
    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vector3& corner : shape.Corners()) {
        hull->addPoint(ToBullet(corner - extent.center), /*recalculateLocalAabb=*/false);
    }
    hull->setMargin(HullMargin);
    hull->recalcLocalAabb();
    return {std::move(hull), ToBullet(extent.center, IdentityRotation), Least(extent.Extents()) * 0.5f};
}

PosedShape Pose(const ColliderShape& shape) {
    switch (shape.GetKind()) {
        case ColliderShape::Kind::Round:
            return PoseRound(shape.AsRound());
        case ColliderShape::Kind::Box:
            return PoseBox(shape.AsBox());
        case ColliderShape::Kind::Hull:
            return PoseHull(shape);
        case ColliderShape::Kind::Surface:
            // The pointer shares ownership of the whole surface while pointing at the Bullet shape
            // inside it, so the surface lives as long as the posed shape does.
            return {{shape.AsSurface(), &shape.AsSurface()->CollisionShape()}, btTransform::getIdentity()};
        case ColliderShape::Kind::Nothing:
            break;
    }
    return {std::make_shared<btEmptyShape>(), btTransform::getIdentity()};
}

/// One shape out of any number, posed at their common centre. It refers to the parts.
PosedShape Join(std::span<const PosedShape> parts, Vector3 fallbackCenter) {
    if (parts.empty()) {
        // With no parts, a sphere of radius 0 is asked for, which PoseRound raises to
        // ThinnestHalfSize, so that Bullet still has a shape to move.
        return PoseRound(Capsule::Sphere(fallbackCenter, 0.0f));
    }
    if (parts.size() == 1) {
        return parts.front();
    }
    btTransform pose = btTransform::getIdentity();
    for (const PosedShape& part : parts) {
        // A plain mean, whatever the size of the parts: origins at x = 0 and x = 4 give a centre
        // at x = 2, with the children at -2 and +2 from it.
        pose.getOrigin() += part.pose.getOrigin() / static_cast<float>(parts.size());
    }
    auto compound = std::make_shared<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const PosedShape& part : parts) {
        // The compound keeps bare pointers to its children, so the parts must stay alive beside
        // it; Body::State holds both.
        compound->addChildShape(pose.inverseTimes(part.pose), part.shape.get());
    }
    return {std::move(compound), pose};
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

/// A piece of scenery for as long as it is lent.
class Scenery {
public:
    Scenery(btCollisionWorld& world, const ColliderShape& shape, CollisionFilter filter)
        : _world(world), _posed(Pose(shape)) {
        _object.setCollisionShape(_posed.shape.get());
        _object.setWorldTransform(_posed.pose);
        _object.setFriction(SceneryFriction);
        _object.setRestitution(SceneryBounciness);
        // Bullet skips a pair when both sides are inactive, so scenery is tested only against
        // bodies that are awake.
        _object.setActivationState(ISLAND_SLEEPING);
        _world.addCollisionObject(&_object, static_cast<int>(filter.layer), static_cast<int>(filter.meets));
    }
    // Bullet keeps the address of _object, so a Scenery must stay where it was built. The map
    // constructs it in place and does not move its nodes.
    Scenery(const Scenery&) = delete;
    ~Scenery() { _world.removeCollisionObject(&_object); }

    bool isWanted = true;

private:
    btCollisionWorld& _world;
    PosedShape _posed;
    btCollisionObject _object;
};

}  // namespace

// The order of the members matters. The world uses those declared before it, and scenery comes
// last so that it is destroyed first, while there is still a world to leave.
struct Dynamics::State {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::map<std::pair<std::uint64_t, std::uint64_t>, Scenery> scenery;  ///< By id and revision.
};

Dynamics::Dynamics() : _state(std::make_unique<State>()) {
    btDiscreteDynamicsWorld& world = _state->world;
    // Bullet's own default gravity would otherwise be given to each body that is added.
    world.setGravity(ToBullet(Vectors::Zero));
    // Bounds are then refreshed for active objects only, which spares the scenery.
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Overlaps are undone by moving a body, never by giving it speed that would fling it away.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
}

Dynamics::~Dynamics() = default;

void Dynamics::LendScenery(std::uint64_t id, std::uint64_t revision, const ColliderShape& shape,
                           CollisionFilter filter) {
    // A key that is already held only has its mark set again, so nothing is rebuilt for scenery
    // lent step after step. A new shape therefore needs a new revision.
    _state->scenery.try_emplace({id, revision}, _state->world, shape, filter).first->second.isWanted = true;
}

void Dynamics::Step(float seconds) {
    // Marks were cleared after the last step, so whatever is unmarked now was not lent since. If
    // id 7 was lent at revision 3 and now at 4, the entry for 3 goes here, before Bullet could
    // meet both.
    std::erase_if(_state->scenery, [](const auto& entry) { return !entry.second.isWanted; });
    // With no substeps allowed, Bullet takes the whole time as one step instead of cutting it into
    // fixed pieces.
    _state->world.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (auto& [key, scenery] : _state->scenery) {
        scenery.isWanted = false;
    }
}

struct Dynamics::Body::State {
    btDiscreteDynamicsWorld& world;
    std::vector<PosedShape> parts;
    PosedShape whole;
    btTransform massToOrigin;  ///< Bullet places a body by its centre of mass.
    btVector3 centerBeforeStep;
    std::unique_ptr<btRigidBody> body;
};

Dynamics::Body::Body(Dynamics& dynamics, std::span<const ColliderShape* const> shapes, const BodySettings& settings,
                     const BodyMotion& motion)
    : _state(std::make_unique<State>(State{.world = dynamics._state->world})) {
    for (const ColliderShape* shape : shapes) {
        _state->parts.push_back(Pose(*shape));
    }
    const PosedShape& whole = _state->whole = Join(_state->parts, motion.position);
    // The body's origin as seen from its centre of mass. With the origin at height 0 and a lone
    // box centred at height 1, it lies 1 below, and Motion applies the same offset after each
    // move.
    _state->massToOrigin = whole.pose.inverseTimes(ToBullet(motion.position, motion.rotation));

    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, whole.shape.get());
    // The inertia starts at zero, which Bullet takes as infinite, so a body that skips this cannot
    // be turned by contacts.
    if (!settings.freezeRotation) {
        whole.shape->calculateLocalInertia(settings.mass, info.m_localInertia);
    }
    info.m_startWorldTransform = whole.pose;
    info.m_friction = settings.friction;
    info.m_rollingFriction = RollingFriction;
    info.m_spinningFriction = RollingFriction;
    info.m_restitution = settings.bounciness;
    info.m_linearSleepingThreshold = SleepSpeed;
    info.m_angularSleepingThreshold = SleepAngularSpeed;

    _state->body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *_state->body;
    body.setFlags(0);  // No gyroscopic force, which divides by the inertia.
    // A body that moves further than its inner radius in one step is swept with a ball of half
    // that radius, so it does not pass through thin things. A compound has an inner radius of 0,
    // which turns the sweep off.
    body.setCcdMotionThreshold(whole.innerRadius);
    body.setCcdSweptSphereRadius(whole.innerRadius * 0.5f);
    SetVelocities(motion.velocity, motion.angularVelocity);

    const CollisionFilter filter = shapes.empty() ? CollisionFilter{} : settings.filter;
    _state->world.addRigidBody(&body, static_cast<int>(filter.layer), static_cast<int>(filter.meets));
}

Dynamics::Body::~Body() {
    _state->world.removeRigidBody(_state->body.get());
}

// The velocities are those of the centre of mass, not of the origin whose position is returned.
BodyMotion Dynamics::Body::Motion() const {
    const btRigidBody& body = *_state->body;
    const btTransform pose = body.getWorldTransform() * _state->massToOrigin;
    return {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()), FromBullet(body.getLinearVelocity()),
            FromBullet(body.getAngularVelocity())};
}

// Also records where the centre is now, the point from which LimitDepenetration measures. It
// therefore belongs before the step.
void Dynamics::Body::SetVelocities(Vector3 velocity, Vector3 angularVelocity) {
    _state->body->setLinearVelocity(ToBullet(velocity));
    _state->body->setAngularVelocity(ToBullet(angularVelocity));
    _state->centerBeforeStep = _state->body->getCenterOfMassPosition();
}

Bounds Dynamics::Body::Reach(float seconds) const {
    btVector3 lowest;
    btVector3 highest;
    _state->body->getAabb(lowest, highest);
    // At speed 5 and a step of 0.02 s the bounds grow by 0.1 + 0.1 = 0.2 on each side.
    const float margin = ReachMargin + _state->body->getLinearVelocity().length() * seconds;
    return Bounds::FromMinMax(FromBullet(lowest) - margin, FromBullet(highest) + margin);
}

// Pushing out of an overlap moves the body without showing in its velocity, so it is found by
// comparing the distance covered with the speed. Having moved 0.5 in 0.02 s at speed 5 with
// maxSpeed 10, the body is allowed 0.3 and goes back 0.2. A shorter move is left as it is.
void Dynamics::Body::LimitDepenetration(float maxSpeed, float seconds) {
    btRigidBody& body = *_state->body;
    const Vector3 moved = FromBullet(body.getCenterOfMassPosition() - _state->centerBeforeStep);
    const float allowed = (body.getLinearVelocity().length() + maxSpeed) * seconds;
    body.getWorldTransform().getOrigin() += ToBullet(ClampLength(moved, allowed) - moved);
}

bool Dynamics::Body::IsAwake() const {
    return _state->body->isActive();
}

void Dynamics::Body::Wake() {
    _state->body->activate();
}

}  // namespace switchback
