/*
 * Sets the stage for tests that draw a few objects and then look at the pixels. The constructor
 * puts a flat camera and flat white ambient light in place, and static helpers build materials and
 * meshes on top of the engine that EngineTest provides. AddSquare goes through MakeMaterial and
 * AddMesh, so a test can step in at whichever level it needs.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace switchback {

/// A flat camera, and white ambient light so that surfaces show their own colours.
class RenderTest : public EngineTest {
protected:
    RenderTest() { SetUpStage(); }

    // A restart empties the scene, camera included, so a test that restarts has to call this again
    // before it draws.
    static void SetUpStage() {
        AddFlatCamera();
        RenderSettings::Current().ambientMode = AmbientMode::Flat;
        RenderSettings::Current().ambientSkyColor = Colors::White;
    }

    static std::shared_ptr<Material> MakeMaterial(const Color& color, const std::string& shader = "curved_toon") {
        auto material = std::make_shared<Material>(LoadResource<Shader>("shaders/" + shader));
        material->SetMainColor(color);
        return material;
    }

    static Ref<MeshRenderer> AddMesh(const std::string& primitive, Vector3 position, Vector3 scale,
                                     std::shared_ptr<Material> material) {
        const Ref<MeshRenderer> renderer = Make<MeshRenderer>();
        renderer->SetMesh(LoadResource<Mesh>("primitive:" + primitive));
        renderer->SetSharedMaterial(std::move(material));
        renderer->GetTransform().SetLocalPose(position, IdentityRotation, scale);
        return renderer;
    }

    /// Two units wide, facing the camera.
    static Ref<MeshRenderer> AddSquare(Vector3 position, const Color& color,
                                       const std::string& shader = "curved_toon") {
        return AddMesh("quad", position, Vector3(2), MakeMaterial(color, shader));
    }

    // Needs the camera from SetUpStage. From 10 units up, a pitch of 90 degrees points it straight
    // down at the ground.
    static void LookDown() { Camera::Main()->GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler(90, 0, 0)); }
};

}  // namespace switchback
