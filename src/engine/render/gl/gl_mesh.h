#pragma once

#include <optional>

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

namespace switchback {

class GlMesh : public GlCopy {
public:
    explicit GlMesh(const ContextLink& context);

    /// Sets what shaders read from the lists that a mesh leaves empty.
    static void SetAttributeDefaults();

    /// Sends the mesh to the card first if it has changed. A malformed mesh is logged once and not drawn.
    void Draw(const Mesh& mesh, MeshPart part);

private:
    void Upload(const MeshData& data);
    void UploadMovedVertices(const Mesh& mesh) const;

    GlObject _layout;
    GlObject _vertices;
    GlObject _indices;
    std::optional<std::uint32_t> _version;
    std::size_t _indexCount = 0;
};

}  // namespace switchback
