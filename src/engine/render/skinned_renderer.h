#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace switchback {

/// Draws a mesh that bones, blend shapes or both deform.
class SkinnedRenderer : public Renderer {
public:
    static constexpr float FullWeight = 100.0f;

    SkinnedRenderer();

    void Fields(FieldVisitor& field) override;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// In the order of the mesh's bind poses. The vertices of a missing bone stay with the renderer.
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

    /// From 0 to FullWeight. Both throw for a shape that the mesh does not have.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    Geometry Prepare(const View& view) override;

protected:
    Bounds ComputeBounds() const override;

private:
    std::size_t CheckedShape(int shape) const;
    void ApplyBlendShapes();
    void ApplyBones();

    std::shared_ptr<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    std::vector<float> _blendShapeWeights;

    bool _isShapeStale = true;
    Mesh _shaped;  ///< In the renderer's own space.
    Mesh _posed;   ///< In the world.
    std::vector<Matrix4> _boneMatrices;
};

}  // namespace switchback
