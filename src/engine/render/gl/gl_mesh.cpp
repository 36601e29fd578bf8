/*
 * Keeps a GPU copy of a mesh in step with its source and draws parts of it. Draw compares the
 * version it last sent with the mesh's: an older whole version means a full upload, while any
 * other change rewrites just the positions and perhaps the normals in place. The vertex array
 * records the attribute layout and the index buffer, so it is bound before either upload runs.
 */
#include "engine/render/gl/gl_mesh.h"

#include <span>

#include "engine/scene/errors.h"
#include "engine/scene/log.h"

namespace switchback {

namespace {

// The locations in common.glsl.
enum Attribute : GLuint { Position, Normal, Uv, VertexColor };

struct AttributeList {
    Attribute attribute;
    GLint floatsPerVertex;
    std::span<const std::byte> bytes;
};

template <class Value>
AttributeList ListOf(Attribute attribute, const std::vector<Value>& values) {
    // A value of three floats takes 12 bytes and gives 3 here, so Value must hold nothing but
    // floats.
    return {attribute, sizeof(Value) / sizeof(float), std::as_bytes(std::span(values))};
}

void WriteVertexBuffer(std::size_t offset, std::span<const std::byte> bytes) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes.size()),
                    bytes.data());
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

}  // namespace

GlMesh::GlMesh(const ContextLink& context)
    : GlCopy(context),
      _layout(context, GlObject::Kind::VertexArray),
      _vertices(context, GlObject::Kind::Buffer),
      _indices(context, GlObject::Kind::Buffer) {}

void GlMesh::SetAttributeDefaults() {
    // These values belong to the context and not to a vertex array, so they apply to every mesh
    // drawn after this call.
    glVertexAttrib3f(Normal, 0.0f, 1.0f, 0.0f);
    glVertexAttrib2f(Uv, 0.5f, 0.5f);
    glVertexAttrib4f(VertexColor, 1.0f, 1.0f, 1.0f, 1.0f);
}

void GlMesh::Draw(const Mesh& mesh, MeshPart part) {
    glBindVertexArray(_layout.Name());
    if (!_version || *_version < mesh.WholeVersion()) {
        Upload(mesh.Data());
    } else if (*_version < mesh.Version() && _indexCount > 0) {
        UploadMovedVertices(mesh);
    }
    // Set even when the upload was refused, so a malformed mesh is not validated and logged again
    // at every draw.
    _version = mesh.Version();
    // The sum is done in std::size_t because 32-bit values could wrap and pass. With 36 indices,
    // 12 from 24 are drawn, but 12 from 30 are skipped.
    if (part.indexCount > 0 && std::size_t{part.firstIndex} + part.indexCount <= _indexCount) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(part.firstIndex * sizeof(std::uint32_t)));
    }
}

void GlMesh::Upload(const MeshData& data) {
    // Stays zero if validation fails, which keeps Draw from using what the buffers held before.
    _indexCount = 0;
    try {
        data.Validate();
    } catch (const ArgumentError& error) {
        LogError(error.what());
        return;
    }

    const std::array lists{ListOf(Position, data.positions), ListOf(Normal, data.normals), ListOf(Uv, data.uvs),
                           ListOf(VertexColor, data.colors)};
    std::size_t totalBytes = 0;
    for (const AttributeList& list : lists) {
        totalBytes += list.bytes.size();
    }
    // _version is still empty during the first upload, so a mesh starts out static and becomes
    // streamed once it is sent again.
    const GLenum usage = _version ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(totalBytes), nullptr, usage);

    std::size_t offset = 0;
    for (const AttributeList& list : lists) {
        // For an empty list the shader reads the value from SetAttributeDefaults. The others lie
        // end to end: 4 positions of 12 bytes put the normals at 48.
        if (list.bytes.empty()) {
            glDisableVertexAttribArray(list.attribute);
            continue;
        }
        WriteVertexBuffer(offset, list.bytes);
        glEnableVertexAttribArray(list.attribute);
        glVertexAttribPointer(list.attribute, list.floatsPerVertex, GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
        offset += list.bytes.size();
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(data.indices).size_bytes()),
                 data.indices.data(), usage);
    _indexCount = data.indices.size();
}

// The buffer begins with the positions, and the normals follow them.
void GlMesh::UploadMovedVertices(const Mesh& mesh) const {
    const std::span<const std::byte> positions = std::as_bytes(std::span(mesh.Data().positions));
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // This allocates nothing, so the lists must be as long as they were at the last full upload.
    WriteVertexBuffer(0, positions);
    if (_version < mesh.NormalsVersion()) {
        WriteVertexBuffer(positions.size(), std::as_bytes(std::span(mesh.Data().normals)));
    }
}

}  // namespace switchback
