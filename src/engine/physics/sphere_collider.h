#pragma once

#include "engine/physics/collider.h"

namespace switchback {

/// Stays round under an uneven scale, growing with the largest of the three.
class SphereCollider : public Collider {
public:
    void Fields(FieldVisitor& field) override;

private:
    void BuildShape(ColliderShape& shape) const override;

    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace switchback
