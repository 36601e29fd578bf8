#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace switchback {

class Mesh;
struct TriangleMesh;

/// The triangles of a mesh, or the convex hull around them. As a trigger, or as part of a simulated rigid body, it is
/// always the hull.
class MeshCollider : public Collider {
public:
    void Fields(FieldVisitor& field) override;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    /// Set the mesh again after editing it.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    bool IsConvex() const { return _isConvex; }
    void SetIsConvex(bool isConvex);

private:
    void BuildShape(ColliderShape& shape) const override;

    std::shared_ptr<Mesh> _mesh;
    bool _isConvex = false;

    mutable std::shared_ptr<const TriangleMesh> _hull;  ///< Found on first use.
};

}  // namespace switchback
