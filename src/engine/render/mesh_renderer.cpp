/*
 * Hands the renderer base a shared mesh, with the object's transform as its matrix, and tells it
 * when the mesh is replaced.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace switchback {

MeshRenderer::MeshRenderer() : Renderer("materials/toon", true) {}

void MeshRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("mesh", _mesh);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    MarkChanged();
}

Geometry MeshRenderer::Prepare(const View& /*view*/) {
    return {_mesh.get(), GetTransform().LocalToWorld()};
}

Bounds MeshRenderer::ComputeBounds() const {
    // Without a mesh a default box is transformed, so there is still an answer.
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

}  // namespace switchback
