#pragma once

#include "engine/navmesh/detail/cutout.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace switchback {

/// While enabled, carves a hole into every navigation mesh, widened by that mesh's agent radius. The hole follows
/// the object's position, heading and scale, and always stands upright.
class NavMeshObstacle : public Component, private TransformWatcher {
public:
    enum class Shape { Capsule, Box };

    void Fields(FieldVisitor& field) override;

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape);
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);

    // Of a capsule.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

    // Of a box.
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;

    void OnTransformMoved() override;
    void FollowTransform();
    void Reshape();
    Cutout CurrentCutout() const;

    Shape _shape = Shape::Box;
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    Vector3 _size = Vectors::One;

    Cutout _carved;
    int _cutoutNumber = 0;  ///< 0 while nothing is carved.
};

}  // namespace switchback
