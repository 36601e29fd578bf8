#pragma once

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/gpu_slot.h"

namespace switchback {

/// The corners of a whole texture, clockwise from the bottom left.
inline constexpr std::array<Vector2, 4> QuadUvs{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};

/// The corners of a rectangle, in the same order.
constexpr std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.PointAt(QuadUvs[0]), rect.PointAt(QuadUvs[1]), rect.PointAt(QuadUvs[2]), rect.PointAt(QuadUvs[3])};
}

/// A run of a mesh's indices that is drawn with one material.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The bones that move one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// Offsets that are added to every vertex, in proportion to the shape's weight.
struct BlendShape {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  ///< May be empty.
};

/// Triangles in the engine's left-handed space; a triangle's front is the side from which it runs clockwise.
/// Every per-vertex list is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  ///< Empty means up.
    std::vector<Vector2> uvs;      ///< (0, 0) is a texture's bottom left.
    std::vector<Color> colors;     ///< Empty means white.
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;  ///< Empty means one part made of all indices.

    std::vector<SkinWeights> skin;
    std::vector<Matrix4> bindPoses;  ///< For each bone, from the mesh's space to the bone's.
    std::vector<BlendShape> blendShapes;

    /// Empties every list and keeps its memory.
    void Clear();

    /// Adds four vertices, given clockwise, and their two triangles.
    void AddQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& cornerUvs, const Color& color);

    /// Adds one part of another mesh, moved by `matrix` and tinted. Every list of this mesh gets filled.
    void Append(const MeshData& other, MeshPart part, const Matrix4& matrix, const Color& tint = Colors::White);

    /// Gives each vertex the area-weighted mean normal of the triangles that share it.
    void ComputeNormals();

    /// Throws when a list has the wrong length or an index points outside its list.
    void Validate() const;

    std::size_t PartCount() const { return parts.empty() ? 1 : parts.size(); }
    MeshPart Part(std::size_t index) const;
};

/// Geometry that renderers and colliders share.
class Mesh : public Resource {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    /// A mesh of a model file, or one of "primitive:cube", "primitive:sphere", "primitive:cylinder" (each one unit
    /// across), "primitive:quad" (one unit, facing -z) and "primitive:plane" (one unit, facing up, 16 x 16 cells).
    static std::shared_ptr<Mesh> Load(const std::string& path);

    const MeshData& Data() const { return _data; }

    /// Marks the mesh as changed, so ask again for every change rather than keeping the reference.
    MeshData& Edit();

    /// The same for vertices that only move or turn: the card is sent these lists again, and none of the others.
    std::span<Vector3> EditPositions();
    std::span<Vector3> EditNormals();

    /// Grows with every edit.
    std::uint32_t Version() const { return _version; }
    /// The versions at which the whole mesh and its normals were last edited.
    std::uint32_t WholeVersion() const { return _wholeVersion; }
    std::uint32_t NormalsVersion() const { return _normalsVersion; }

    /// The box around the positions.
    const Bounds& LocalBounds() const;

    GpuSlot& Gpu() const { return _gpu; }

private:
    MeshData _data;
    std::uint32_t _version = 0;
    std::uint32_t _wholeVersion = 0;
    std::uint32_t _normalsVersion = 0;
    mutable std::optional<Bounds> _bounds;
    mutable GpuSlot _gpu;
};

/// An empty box at the origin when there are no points.
Bounds BoundsAround(std::span<const Vector3> points);

/// Whether the matrix turns clockwise triangles anticlockwise.
bool IsMirroring(const Matrix4& matrix);

/// Takes normals along with `matrix`, also under uneven or zero scale. It does not keep their length.
glm::mat3 NormalMatrix(const Matrix4& matrix);

}  // namespace switchback
