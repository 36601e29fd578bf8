/*
 * Declares a box-shaped collider. Code can change its size through SetSize, which also reshapes
 * it, but its center only through Fields.
 */
#pragma once

#include "engine/physics/collider.h"

namespace switchback {

class BoxCollider : public Collider {
public:
    void Fields(FieldVisitor& field) override;

    // Both in the object's own space.
    Vector3 Center() const { return _center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    void BuildShape(ColliderShape& shape) const override;

    Vector3 _center;
    Vector3 _size = Vectors::One;
};

}  // namespace switchback
