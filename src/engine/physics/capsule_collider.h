#pragma once

#include "engine/physics/collider.h"

namespace switchback {

/// A capsule along the object's own y axis. Its radius grows with the larger of the other two scales.
class CapsuleCollider : public Collider {
public:
    void Fields(FieldVisitor& field) override;

    // All in the object's own space.
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip. Up to twice the radius the capsule is a sphere.
    void SetHeight(float height);

private:
    void BuildShape(ColliderShape& shape) const override;

    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
};

}  // namespace switchback
