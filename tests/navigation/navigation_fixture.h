/*
 * Supplies the scene that navigation tests share: blocks gathered under one level object, meshes
 * baked from that object, and agents and markers placed outside it. Blocks have to be added before
 * the bake that should contain them. Other helpers wait for a navigator to finish and compare
 * positions with a tolerance.
 */
#pragma once

#include "engine/assets/type_registry.h"
#include "foundation/scene/layer.h"
#include "foundation/types.h"
#include "navigation/navigators/agent_navigator.h"
#include "navigation/service/navigation.h"
#include "navigation/types.h"
#include "support/engine_test.h"

namespace switchback {

/// A level of blocks to build navigation meshes from, and agents to walk on them.
class NavigationFixture : public EngineTest {
protected:
    // Takes a plain function pointer, so a fixture with more types can pass a lambda without
    // captures that calls `RegisterTypes` first.
    explicit NavigationFixture(void (*registerTypes)(TypeRegistry&) = RegisterTypes) : EngineTest(registerTypes) {}

    static void RegisterTypes(TypeRegistry& types) {
        RegisterEngineTypes(types);
        RegisterFoundationTypes(types);
        RegisterNavigationTypes(types);
    }

    Ref<SceneObject> AddBlock(Vector3 center, Vector3 size) {
        const Ref<SceneObject> block =
            MakeCopy(Content::LoadTemplate("templates/testing/block"), {.parent = level, .position = center});
        block->GetTransform().SetLocalScale(size);
        return block;
    }

    /// With its top at the height of `center`.
    Ref<SceneObject> AddFloor(Vector3 center = {}, float side = 30) {
        return AddBlock(center + Vectors::Down * 0.5f, {side, 1, side});
    }

    void BuildMeshes(float minAltitude = -50, std::span<const NavMeshSource> extraSources = {}) {
        Navigation::Instance().Build(*level, Layer::MaskNavigationBuilding(), extraSources, minAltitude);
    }

    static Ref<AgentNavigator> AgentAt(Vector3 position) {
        return MakeCopy(Content::LoadTemplate("templates/testing/agent"), {.position = position})
            ->Find<AgentNavigator>();
    }

    static Ref<Transform> Marker(Vector3 position) {
        Transform& transform = SceneObject::Create("Marker")->GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    [[nodiscard]] bool ComesToRest(const Ref<Navigator>& navigator) {
        return RunUntil([&] { return !navigator->IsMoving() && !navigator->IsTurning(); });
    }

    // Created after the engine base has been constructed and before a derived fixture's own
    // members and constructor, which may already add blocks to it.
    Ref<Transform> level = SceneObject::Create("Level")->GetTransform();
};

// The limit applies to the straight distance and not to each axis; the listener prints the actual
// point on a mismatch.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) < 0.05f;
}

}  // namespace switchback
