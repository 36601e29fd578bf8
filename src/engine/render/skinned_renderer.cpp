/*
 * Deforms a mesh on the processor in two stages. ApplyBlendShapes adds weighted offsets to a copy
 * of the source in `_shaped`, and Prepare calls it only after the mesh or a weight has changed.
 * ApplyBones then carries that copy through the bone matrices into `_posed`, at each Prepare that
 * has bones and skin weights. Without either of these, `_shaped` is drawn directly.
 */
#include "engine/render/skinned_renderer.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/render/material.h"

namespace switchback {

namespace {

/// Room around the resting mesh for any pose, as a share of its largest side. With it the bounds need no skinning.
constexpr float PoseMargin = 0.3f;

// The shorter list sets the end, so a blend shape without normals leaves the normals alone.
void AddScaled(std::vector<Vector3>& values, const std::vector<Vector3>& offsets, float scale) {
    for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) {
        values[i] += offsets[i] * scale;
    }
}

/// Copies what is drawn, and leaves out what deforms it.
void CopySurface(const MeshData& from, MeshData& to) {
    to.positions = from.positions;
    to.normals = from.normals;
    to.uvs = from.uvs;
    to.colors = from.colors;
    to.indices = from.indices;
    to.parts = from.parts;
}

}  // namespace

SkinnedRenderer::SkinnedRenderer() : Renderer("materials/toon", true) {}

void SkinnedRenderer::Fields(FieldVisitor& field) {
    Renderer::Fields(field);
    field("mesh", _mesh);
    field("bones", _bones);
    field("blendShapeWeights", _blendShapeWeights);
}

void SkinnedRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _isShapeStale = true;
    MarkChanged();
}

float SkinnedRenderer::BlendShapeWeight(int shape) const {
    const std::size_t index = CheckedShape(shape);
    // The list may be shorter than the mesh's shapes; a weight beyond its end counts as 0.
    return index < _blendShapeWeights.size() ? _blendShapeWeights[index] : 0.0f;
}

void SkinnedRenderer::SetBlendShapeWeight(int shape, float weight) {
    // Reading the old weight also checks the shape and the mesh, so `_mesh` can be used below.
    if (BlendShapeWeight(shape) != weight) {
        _blendShapeWeights.resize(_mesh->Data().blendShapes.size());
        _blendShapeWeights[CheckedShape(shape)] = weight;
        _isShapeStale = true;
    }
}

Geometry SkinnedRenderer::Prepare(const View& /*view*/) {
    if (!_mesh) {
        return {};
    }
    if (_isShapeStale) {
        ApplyBlendShapes();
    }
    if (_bones.empty() || _mesh->Data().skin.empty()) {
        return {&_shaped, GetTransform().LocalToWorld()};
    }
    ApplyBones();
    // The bones have already carried the vertices into the world, hence the identity matrix.
    return {&_posed, Matrix4(1.0f)};
}

Bounds SkinnedRenderer::ComputeBounds() const {
    Bounds bounds = _mesh ? _mesh->LocalBounds() : Bounds();
    // The margin applies to both sides of each axis: a 1 x 2 x 1 mesh grows by 2 * 0.3 * 2 = 1.2
    // to 2.2 x 3.2 x 2.2.
    bounds.size += 2.0f * PoseMargin * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    return bounds.Transformed(GetTransform().LocalToWorld());
}

std::size_t SkinnedRenderer::CheckedShape(int shape) const {
    // A renderer without a mesh has no shapes, so every index throws. The comparison is safe
    // between signed and unsigned numbers.
    if (!_mesh || shape < 0 || std::cmp_greater_equal(shape, _mesh->Data().blendShapes.size())) {
        throw ArgumentOutOfRangeError(fmt::format("{} has no blend shape {}.", Owner().Path(), shape));
    }
    return static_cast<std::size_t>(shape);
}

void SkinnedRenderer::ApplyBlendShapes() {
    const MeshData& source = _mesh->Data();
    source.Validate();
    MeshData& shaped = _shaped.Edit();
    CopySurface(source, shaped);
    for (std::size_t i = 0; i < std::min(source.blendShapes.size(), _blendShapeWeights.size()); ++i) {
        // A weight of 50 adds half of each offset.
        const float share = _blendShapeWeights[i] / FullWeight;
        AddScaled(shaped.positions, source.blendShapes[i].positions, share);
        AddScaled(shaped.normals, source.blendShapes[i].normals, share);
    }
    // Gives `_posed` its uvs, colours, indices and parts, and the right number of vertices;
    // ApplyBones rewrites only positions and normals.
    if (!source.skin.empty()) {
        CopySurface(shaped, _posed.Edit());
    }
    _isShapeStale = false;
}

void SkinnedRenderer::ApplyBones() {
    const MeshData& source = _mesh->Data();
    // Starting with the renderer's own matrix covers both null bones and a bone list shorter than
    // the bind poses.
    _boneMatrices.assign(source.bindPoses.size(), GetTransform().LocalToWorld());
    for (std::size_t i = 0; i < std::min(_bones.size(), _boneMatrices.size()); ++i) {
        if (_bones[i]) {
            // Applied from the right: the bind pose takes a vertex into the bone's space, then the
            // bone takes it into the world.
            _boneMatrices[i] = _bones[i]->LocalToWorld() * source.bindPoses[i];
        }
    }

    const MeshData& shaped = _shaped.Data();
    const std::span<Vector3> positions = _posed.EditPositions();
    const std::span<Vector3> normals = _posed.EditNormals();
    const bool hasNormals = !shaped.normals.empty();
    for (std::size_t i = 0; i < std::min(positions.size(), source.skin.size()); ++i) {
        const SkinWeights& skin = source.skin[i];
        Vector3 position;
        Vector3 normal;
        for (std::size_t k = 0; k < skin.bones.size(); ++k) {
            if (skin.weights[k] != 0.0f) {
                // An index beyond the bind poses throws here.
                const Matrix4& bone = _boneMatrices.at(skin.bones[k]);
                // With weights 0.75 and 0.25 the vertex lands a quarter of the way from the first
                // bone's result to the second's.
                position += MultiplyPoint(bone, shaped.positions[i]) * skin.weights[k];
                normal += MultiplyVector(bone, hasNormals ? shaped.normals[i] : Vectors::Up) * skin.weights[k];
            }
        }
        positions[i] = position;
        // Without normals, the sum made from Up is dropped and nothing is written to the empty
        // list.
        if (hasNormals) {
            normals[i] = normal;
        }
    }
}

}  // namespace switchback
