#pragma once

#include "app/types.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "presentation/camera/target_camera.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace switchback {

/// The game's components without the game: a flat camera, and white ambient light in which things show their colours.
class StageTest : public EngineTest {
protected:
    StageTest() : EngineTest(RegisterAllTypes) {
        AddFlatCamera();
        RenderSettings::Current() = {.ambientMode = AmbientMode::Flat, .ambientSkyColor = Colors::White};
    }

    /// A rig without a director, whose own cameras are off.
    TargetCamera& AddRig() {
        return *Build(R"({"template": "templates/managers/camera_rig", "GameCamera": null, "overrides": {
            "Pivot/Position/Offset/MainCamera": {"active": false}, "Pivot/Position/Offset/UICamera": {"active": false}}})")
                    ->Find<TargetCamera>();
    }

    void AddGameResources() { Build(R"({"template": "templates/game/game_resources"})"); }

    /// A square of that colour, facing the camera.
    Ref<MeshRenderer> AddSquare(const Color& color, float side, Vector3 position = {},
                                const Ref<SceneObject>& parent = {}) {
        const auto square = Build(R"({"MeshRenderer": {"mesh": "primitive:quad"}})")->Find<MeshRenderer>();
        square->GetTransform().SetLocalPose(position, IdentityRotation, Vector3(side));
        square->GetTransform().SetParent(parent ? Ref(parent->GetTransform()) : nullptr);
        square->OwnMaterial().SetMainColor(color);
        return square;
    }
};

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 0.02f;
}

}  // namespace switchback
