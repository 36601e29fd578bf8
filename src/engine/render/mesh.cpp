/*
 * Builds, checks and versions triangle geometry. MeshData is filled by hand, by quads or by
 * appending other meshes, and its optional lists are either empty or match the positions in
 * length. Mesh wraps it and counts edits, so that a holder of older data can tell by comparing
 * versions whether everything, or just positions or normals, has changed. The matrix helpers at
 * the end keep winding and normals right when geometry is mirrored or stretched.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/models/model.h"
#include "engine/render/detail/primitives.h"
#include "engine/scene/errors.h"

namespace switchback {

namespace {

void CheckLength(const char* list, std::size_t length, std::size_t vertexCount) {
    if (length != 0 && length != vertexCount) {
        throw ArgumentError(fmt::format("A mesh of {} vertices has {} {}.", vertexCount, length, list));
    }
}

}  // namespace

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    parts.clear();
    skin.clear();
    bindPoses.clear();
    blendShapes.clear();
}

void MeshData::AddQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& cornerUvs,
                       const Color& color) {
    // Taken before the corners go in: with 4 vertices present the new indices are 4, 5, 6 and 4,
    // 6, 7. No normals are added, so that list must be empty or be computed afterwards.
    const auto first = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), corners.begin(), corners.end());
    uvs.insert(uvs.end(), cornerUvs.begin(), cornerUvs.end());
    colors.insert(colors.end(), corners.size(), color);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::Append(const MeshData& other, MeshPart part, const Matrix4& matrix, const Color& tint) {
    other.Validate();
    const auto first = static_cast<std::uint32_t>(positions.size());
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(MultiplyPoint(matrix, other.positions[i]));
        normals.push_back(normalMatrix * (other.normals.empty() ? Vectors::Up : other.normals[i]));
        uvs.push_back(other.uvs.empty() ? Vector2(0.5f) : other.uvs[i]);
        colors.push_back(other.colors.empty() ? tint : other.colors[i] * tint);
    }
    const bool isMirrored = IsMirroring(matrix);
    for (std::uint32_t i = 0; i < part.indexCount; ++i) {
        // A mirroring matrix flips the winding, so the run is read backwards: indices 0, 1, 2 come
        // out as 2, 1, 0 and the front stays the front.
        indices.push_back(first + other.indices.at(part.firstIndex + (isMirrored ? part.indexCount - 1 - i : i)));
    }
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vectors::Zero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 origin = positions.at(indices[i]);
        // The cross product is as long as twice the triangle's area, so adding it unnormalised
        // gives large triangles more say.
        const Vector3 normal = Cross(positions.at(indices[i + 1]) - origin, positions.at(indices[i + 2]) - origin);
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            normals[indices[corner]] += normal;
        }
    }
    for (Vector3& normal : normals) {
        const float length = Length(normal);
        // A vertex that no triangle uses, or whose triangles have no area, would divide by zero.
        normal = length > 0.0f ? normal / length : Vectors::Up;
    }
}

void MeshData::Validate() const {
    const std::size_t count = positions.size();
    CheckLength("normals", normals.size(), count);
    CheckLength("texture coordinates", uvs.size(), count);
    CheckLength("colours", colors.size(), count);
    CheckLength("skin weights", skin.size(), count);
    for (const BlendShape& shape : blendShapes) {
        CheckLength("blend shape positions", shape.positions.size(), count);
        CheckLength("blend shape normals", shape.normals.size(), count);
    }
    if (std::ranges::any_of(indices, [count](std::uint32_t index) { return index >= count; })) {
        throw ArgumentError("A mesh has an index beyond its vertices.");
    }
    for (const MeshPart& part : parts) {
        if (std::size_t{part.firstIndex} + part.indexCount > indices.size()) {
            throw ArgumentError("A mesh has a part beyond its indices.");
        }
    }
    for (const SkinWeights& vertex : skin) {
        for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
            // Unused slots have weight 0 and may name a missing bone.
            if (vertex.weights[i] != 0.0f && vertex.bones[i] >= bindPoses.size()) {
                throw ArgumentError("A mesh has a vertex on a bone without a bind pose.");
            }
        }
    }
}

MeshPart MeshData::Part(std::size_t index) const {
    return parts.empty() ? MeshPart{0, static_cast<std::uint32_t>(indices.size())} : parts.at(index);
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    constexpr std::string_view Prefix = "primitive:";
    if (!path.starts_with(Prefix)) {
        return Model::LoadMesh(path);
    }
    std::optional<MeshData> primitive = MakePrimitive(std::string_view(path).substr(Prefix.size()));
    if (!primitive) {
        throw ContentError(fmt::format("There is no mesh {}.", path));
    }
    return std::make_shared<Mesh>(std::move(*primitive));
}

MeshData& Mesh::Edit() {
    // On a new mesh, Edit, EditPositions and EditNormals in turn give versions 1, 2 and 3, with
    // the whole mesh at 1 and the normals at 3. The box is dropped before the caller writes, so
    // LocalBounds asked for in between would keep the old one.
    _wholeVersion = ++_version;
    _bounds.reset();
    return _data;
}

std::span<Vector3> Mesh::EditPositions() {
    ++_version;
    _bounds.reset();
    return _data.positions;
}

std::span<Vector3> Mesh::EditNormals() {
    _normalsVersion = ++_version;
    return _data.normals;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) {
        _bounds = BoundsAround(_data.positions);
    }
    return *_bounds;
}

Bounds BoundsAround(std::span<const Vector3> points) {
    if (points.empty()) {
        return {};
    }
    // Starting from a point rather than zero keeps the origin out of the box.
    Vector3 low = points.front();
    Vector3 high = low;
    for (const Vector3& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    return Bounds::FromMinMax(low, high);
}

bool IsMirroring(const Matrix4& matrix) {
    // The triple product of the axes is the determinant: scale (-1, 1, 1) gives -1, while two
    // flipped axes give 1 and count as a plain turn.
    return Dot(Cross(Vector3(matrix[0]), Vector3(matrix[1])), Vector3(matrix[2])) < 0.0f;
}

glm::mat3 NormalMatrix(const Matrix4& matrix) {
    const glm::mat3 axes(matrix);
    // Cofactors equal the inverse transpose times the determinant and need no division, so zero
    // scale works. Their sign turns with the determinant: scale (-1, 1, 1) gives the diagonal (1,
    // -1, -1), and negating it gives the wanted (-1, 1, 1).
    const glm::mat3 cofactors(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
    return IsMirroring(matrix) ? -cofactors : cofactors;
}

}  // namespace switchback
