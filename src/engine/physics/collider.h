#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace switchback {

class ColliderState;
class RigidBody;
class ColliderShape;

/// Gives an object a volume, which follows its transform and meets the layers that content/data/physics.json names.
/// A solid one stops characters and rigid bodies. A trigger stops nothing: the components of both objects get the
/// trigger steps whenever it overlaps another collider of either kind. No rigid body is needed for any of this.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Fields(FieldVisitor& field) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The next three also answer for a collider that is disabled or inactive.

    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Appends three corners in world space for each triangle, clockwise from outside. Round shapes are faceted.
    void AppendWorldTriangles(std::vector<Vector3>& corners) const;

    /// For the rest of engine/physics.
    ColliderState& State() const { return *_state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Call after changing anything that `BuildShape` or `TakesPart` reads.
    void Reshape();

private:
    friend class ColliderState;

    /// Makes `shape` the collider's volume in world space.
    virtual void BuildShape(ColliderShape& shape) const = 0;
    /// False takes the collider out of the world as if it were disabled.
    virtual bool TakesPart() const { return true; }

    bool _isTrigger = false;

    std::unique_ptr<ColliderState> _state;
};

}  // namespace switchback
