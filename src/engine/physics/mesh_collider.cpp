/*
 * Shapes a collider from a mesh, either as its surface or as a convex hull that is kept between
 * rebuilds.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/geometry/convex.h"
#include "engine/physics/world/collider_state.h"
#include "engine/render/mesh.h"

namespace switchback {

void MeshCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("mesh", _mesh);
    field("isConvex", _isConvex);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // The hull came from the earlier mesh data, which may have changed even if the same mesh is
    // set again.
    _hull.reset();
    Reshape();
}

void MeshCollider::SetIsConvex(bool isConvex) {
    _isConvex = isConvex;
    Reshape();
}

void MeshCollider::BuildShape(ColliderShape& shape) const {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    if (!_mesh) {
        shape.SetNothing(TranslationOf(toWorld));
    } else if (_isConvex || IsTrigger() || State().IsSimulated()) {
        if (!_hull) {
            // The hull stays in the mesh's own space, so moving or scaling the collider needs no
            // new one.
            _hull = std::make_shared<TriangleMesh>(ConvexHullOf(_mesh->Data().positions));
        }
        shape.SetHull(_hull->vertices, _hull->indices, toWorld);
    } else {
        shape.SetSurface(_mesh->Data().positions, _mesh->Data().indices, toWorld);
    }
}

}  // namespace switchback
