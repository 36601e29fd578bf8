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

    void SetShape(Shape shape);
    void SetCenter(const Vector3& center);

    // Of a capsule.
    void SetRadius(float radius);
    void SetHeight(float height);

    // Of a box.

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
