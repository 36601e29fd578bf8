#pragma once

#include <memory>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class DynamicFogHeightModifier;
class Mesh;
class MeshRenderer;

/// A sheet of low cloud that rolls in slow waves. It gives its grid to the mesh renderer on its object.
class DynamicFog : public Component {
public:
    static constexpr int SubdivisionsX = 20;
    static constexpr int SubdivisionsZ = 20;
    static constexpr float PlaneSizeX = 48.0f;
    static constexpr float PlaneSizeZ = 48.0f;

    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void LiftAroundModifiers(const Matrix4& toWorld);
    void FindReachingModifiers(const Matrix4& toWorld);

    Vector3 _waveAmplitude{0.05f, 1.0f, 0.05f};  ///< y is the height of the waves; x and z are their frequencies.
    Vector2 _waveSpeed{1.0f, 1.0f};

    Ref<MeshRenderer> _meshFilter;
    std::shared_ptr<Mesh> _mesh;
    std::vector<Vector3> _worldPoints;  ///< Of the vertices, this frame.
    /// Those that reach the sheet this frame: a level may have one for every building, and the sheet covers a few.
    std::vector<Ref<DynamicFogHeightModifier>> _reachingModifiers;
};

}  // namespace switchback
