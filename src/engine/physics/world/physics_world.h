#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/world/bounds_tree.h"
#include "engine/physics/world/collider_state.h"
#include "engine/physics/world/dynamics.h"
#include "engine/physics/world/physics_settings.h"
#include "engine/physics/world/trigger_contacts.h"
#include "engine/scene/per_engine.h"

namespace switchback {

/// Holds the colliders that are present and the rigid bodies that are simulated, and takes the physics step.
/// Its work goes by what has changed: things at rest are not looked at.
class PhysicsWorld : public System {
public:
    void Step(Phase phase) override;
    void Simulate(float seconds);

    const PhysicsSettings& Settings() const { return _settings; }
    bool IsAutomatic() const { return _isAutomatic; }
    void SetAutomatic(bool isAutomatic) { _isAutomatic = isAutomatic; }

    /// The collider is new, or is no longer as it was filed.
    void NoteChanged(ColliderState& collider);
    void Remove(ColliderState& collider);

    void AddBody(RigidBody& body) { _bodies.push_back(&body); }
    void RemoveBody(RigidBody& body) { std::erase(_bodies, &body); }

    /// The colliders in and around the region, oldest first. The list is good until the next call.
    std::span<ColliderState* const> Find(const Bounds& region, LayerMask layers, Triggers triggers);

private:
    void FileChanges();
    void File(ColliderState& collider);
    void Unfile(ColliderState& collider);
    void NoteDisturbance(const ColliderState& collider);
    void WakeDisturbedBodies();
    void StepBodies(float seconds);

    PhysicsSettings _settings = PhysicsSettings::Load();
    bool _isAutomatic = true;

    std::array<BoundsTree, Layers::Count> _treesByLayer;
    LayerMask _layersInUse;
    std::vector<ColliderState*> _changed;
    std::vector<ColliderState*> _found;
    TriggerContacts _contacts;

    /// A place where something solid came, went or moved, and the layers that care.
    struct Disturbance {
        Bounds region;
        LayerMask layers;
    };

    std::unique_ptr<Dynamics> _dynamics;  ///< Made for the first simulated body.
    std::vector<RigidBody*> _bodies;
    std::vector<Disturbance> _disturbances;
};

}  // namespace switchback
