#pragma once

#include "engine/math/bounds.h"
#include "engine/navmesh/nav_mesh_source.h"
#include "engine/scene/component.h"

namespace switchback {

/// A component that adds a source of its own to the level's navigation build.
class INavBuildSourceProvider {
public:
    virtual ~INavBuildSourceProvider() = default;
    virtual NavMeshSource BuildSource() const = 0;
};

/// Leaves its object, with all under it, out of the navigation build.
class NavigationIgnore : public Component {};

/// A hole in the ground: its ground piece is left out of the navigation build.
class NavigationPit : public Component {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<Transform>& GroundTransform() const { return _groundTransform; }
    const Ref<Transform>& ObstacleTransform() const { return _obstacleTransform; }

protected:
    void OnCreate() override;

private:
    Ref<Transform> _groundTransform;
    Ref<Transform> _obstacleTransform;
};

/// A box, around where its object was created, to draw positions from.
class NavigationArea : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Vector3 GetRandomPositionInArea() const;

protected:
    void OnCreate() override;

private:
    Vector3 _boundsSize;

    Bounds _bounds;
};

}  // namespace switchback
