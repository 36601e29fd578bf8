/*
 * Keeps colliders in one bounds tree per layer and brings the trees up to date lazily, from a list
 * of those that changed. Filing or removing something solid also notes a disturbance, which later
 * wakes the sleeping bodies near it. Simulate files the changes, wakes bodies, steps the awake
 * ones through Dynamics together with the scenery in their reach, files what moved, and last lets
 * the trigger contacts compare. Queries through Find file pending changes first, so they do not
 * see outdated places.
 */
#include "engine/physics/world/physics_world.h"

#include <bit>

#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace switchback {

namespace {

/// A sleeping body wakes when something solid changes this near to it.
constexpr float DisturbanceMargin = 0.05f;

/// Reached only while no steps are taken. One disturbance that covers them all then takes their place.
constexpr std::size_t MostDisturbances = 1024;

}  // namespace

void PhysicsWorld::Step(Phase phase) {
    if (phase == Phase::Physics && _isAutomatic) {
        Simulate(Time::PhysicsStep);
    }
}

// The order matters: filing notes the disturbances, and waking comes before the test for sleepers,
// so a woken body moves in this same step. A time that is zero, negative or not finite moves
// nothing, but changes are still filed and trigger contacts still delivered.
void PhysicsWorld::Simulate(float seconds) {
    FileChanges();
    WakeDisturbedBodies();
    if (seconds > 0.0f && std::isfinite(seconds) && !std::ranges::all_of(_bodies, &RigidBody::IsAsleep)) {
        StepBodies(seconds);
        // The bodies have moved, and the contacts below should see them at their new places.
        FileChanges();
    }
    _contacts.Step(*this);
}

void PhysicsWorld::NoteChanged(ColliderState& collider) {
    // The flag tells whether the collider is on the list, so many changes between two filings cost
    // one entry.
    if (!std::exchange(collider._awaitsFiling, true)) {
        _changed.push_back(&collider);
    }
}

void PhysicsWorld::Remove(ColliderState& collider) {
    if (std::exchange(collider._awaitsFiling, false)) {
        std::erase(_changed, &collider);
    }
    // Has to come before _wasFiledAsSolid is cleared, since NoteDisturbance does nothing for a
    // collider that was not solid.
    NoteDisturbance(collider);
    Unfile(collider);
    collider._wasFiledAsSolid = false;
    _contacts.Forget(collider);
}

std::span<ColliderState* const> PhysicsWorld::Find(const Bounds& region, LayerMask layers, Triggers triggers) {
    FileChanges();
    _found.clear();
    // Visits the set bits from the lowest up: 20 (binary 10100) gives layer 2, becomes 16, gives
    // layer 4 and ends at 0.
    for (std::uint32_t left = layers.bits & _layersInUse.bits; left != 0; left &= left - 1) {
        _treesByLayer[std::countr_zero(left)].Find(region, _found);
    }
    if (triggers == Triggers::Ignore) {
        std::erase_if(_found, [](const ColliderState* collider) { return collider->IsTrigger(); });
    }
    // A lambda is inlined, where a pointer to the member would be called.
    std::ranges::sort(_found, {}, [](const ColliderState* collider) { return collider->Id(); });
    return _found;
}

void PhysicsWorld::FileChanges() {
    while (!_changed.empty()) {
        ColliderState& collider = *_changed.back();
        // Under a new parent it may have a new rigid body, which may take it out of the world and off this list.
        collider.FollowNewParent();
        // If FollowNewParent led to Remove, the flag and the list entry are both gone, and the
        // loop goes on with whatever is last now.
        if (collider._awaitsFiling) {
            collider._awaitsFiling = false;
            _changed.pop_back();
            File(collider);
        }
    }
}

// Notes a disturbance before and after refiling, the first with the old extent and the second with
// the new. A crate that is moved thus wakes those that leaned on it and those it arrives at.
void PhysicsWorld::File(ColliderState& collider) {
    const ColliderShape& shape = collider.CurrentShape();
    // Moving bodies wake each other inside the simulation.
    const bool disturbs = !collider.IsSimulated() || collider.Body()->_isOutdated;
    if (disturbs) {
        NoteDisturbance(collider);
    }

    const int layer = collider.Layer();
    if (shape.GetKind() == ColliderShape::Kind::Nothing) {
        Unfile(collider);
    } else if (collider._leaf && collider._filedLayer == layer) {
        _treesByLayer[layer].Move(collider._leaf, shape.Extent());
    } else {
        Unfile(collider);
        collider._leaf = _treesByLayer[layer].Insert(collider, shape.Extent());
        collider._filedLayer = layer;
        _layersInUse = _layersInUse | LayerMask::Of(layer);
    }
    collider._filedExtent = shape.Extent();
    collider._wasFiledAsSolid = collider._leaf && !collider.IsTrigger();

    if (disturbs) {
        NoteDisturbance(collider);
    }
    _contacts.NoteChanged(collider);
}

void PhysicsWorld::Unfile(ColliderState& collider) {
    if (collider._leaf) {
        // Uses the layer of the last filing, because the collider's present layer may be a
        // different one.
        _treesByLayer[collider._filedLayer].Remove(std::exchange(collider._leaf, nullptr));
    }
}

void PhysicsWorld::NoteDisturbance(const ColliderState& collider) {
    if (_bodies.empty() || !collider._wasFiledAsSolid) {
        return;
    }
    Disturbance disturbance{collider._filedExtent, _settings.LayersMetBy(collider.Layer())};
    // A full list is folded into one entry with the joint region and all the layers. That may wake
    // more bodies than needed, but leaves none out.
    if (_disturbances.size() == MostDisturbances) {
        for (const Disturbance& earlier : std::exchange(_disturbances, {})) {
            disturbance.region.Encapsulate(earlier.region);
            disturbance.layers = disturbance.layers | earlier.layers;
        }
    }
    _disturbances.push_back(disturbance);
}

void PhysicsWorld::WakeDisturbedBodies() {
    for (const auto& [region, layers] : _disturbances) {
        // The margin counts on both sides, so a region 1 wide becomes 1.1. Find may also return
        // colliders just around the region, hence the second test below.
        const Bounds near{region.center, region.size + 2.0f * DisturbanceMargin};
        for (const ColliderState* collider : Find(near, layers, Triggers::Ignore)) {
            if (collider->IsSimulated() && collider->_filedExtent.Intersects(near)) {
                collider->Body()->Wake();
            }
        }
    }
    _disturbances.clear();
}

void PhysicsWorld::StepBodies(float seconds) {
    if (!_dynamics) {
        _dynamics = std::make_unique<Dynamics>();
    }
    for (RigidBody* body : _bodies) {
        if (body->IsAsleep()) {
            continue;
        }
        const Bounds reach = body->BeginStep(*_dynamics, seconds);
        for (ColliderState* collider : Find(reach, {body->_settings.filter.meets}, Triggers::Ignore)) {
            // Simulated colliders are left out because their bodies take part in the simulation
            // themselves. Scenery within reach of two bodies is lent twice, which only marks it
            // again.
            if (!collider->IsSimulated()) {
                _dynamics->LendScenery(collider->Id(), collider->_revision, collider->_shape, collider->Filter());
            }
        }
    }
    _dynamics->Step(seconds);
    // Bodies that slept at the start are included, as Bullet can wake a sleeper when a moving body
    // touches it.
    for (RigidBody* body : _bodies) {
        body->EndStep(seconds);
    }
}

}  // namespace switchback
