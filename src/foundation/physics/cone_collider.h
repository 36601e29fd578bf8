#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class MeshCollider;
struct MeshData;

/// Shapes the mesh collider of its object as a convex trigger like a slice of cake, opening forwards.
class ConeCollider : public Component {
public:
    /// The axis along which the slice is thick.
    enum class Direction { XAxis, YAxis, ZAxis };

    void Fields(FieldVisitor& field) override;

    /// In degrees.
    float Angle() const { return _angle; }
    void SetAngle(float angle);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// Both at once, for the price of one new mesh.
    void Set(float angle, float radius);

    /// Every change of shape makes it a trigger again.
    bool IsTrigger() const;
    void SetIsTrigger(bool isTrigger);

protected:
    void OnCreate() override { UpdateMeshCollider(); }

private:
    static constexpr float DegreesPerSegment = 12.5f;
    static constexpr float NegligibleChange = 1e-6f;

    MeshCollider& Target() const;
    void UpdateMeshCollider();
    MeshData BuildMesh() const;
    Vector3 Oriented(Vector3 vertex) const;

    Vector3 _center;
    float _angle = 30.0f;
    float _radius = 2.0f;
    float _height = 1.0f;
    Direction _direction = Direction::YAxis;

    mutable Ref<MeshCollider> _meshCollider;
};

}  // namespace switchback
