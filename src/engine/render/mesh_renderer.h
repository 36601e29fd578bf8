#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace switchback {

/// Draws a mesh as it is; with the toon material unless it is given another.
class MeshRenderer : public Renderer {
public:
    MeshRenderer();

    void Fields(FieldVisitor& field) override;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }

    /// Set it again after an edit that changes the mesh's bounds.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// Lets it be drawn as part of one large mesh whenever it rests. See mesh_combiner.h.
    void MakeStatic(float cellSize) { AllowBatching(cellSize); }

    Geometry Prepare(const View& view) override;

protected:
    Bounds ComputeBounds() const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace switchback
