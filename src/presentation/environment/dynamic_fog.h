#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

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
    Vector3 _waveAmplitude{0.05f, 1.0f, 0.05f};  ///< y is the height of the waves; x and z are their frequencies.
    Vector2 _waveSpeed{1.0f, 1.0f};

    Ref<MeshRenderer> _meshFilter;
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace switchback
