/*
 * Gives test fixtures an engine that knows both the engine's and the foundation's types, plus a
 * helper for placing bare objects.
 */
#pragma once

#include "engine/assets/type_registry.h"
#include "foundation/types.h"
#include "support/engine_test.h"

namespace switchback {

class FoundationTest : public EngineTest {
protected:
    FoundationTest() : EngineTest(RegisterTypes) {}

    // Static, because the base constructor receives it before this object is complete.
    static void RegisterTypes(TypeRegistry& types) {
        RegisterEngineTypes(types);
        RegisterFoundationTypes(types);
    }

    static Ref<Transform> PointAt(Vector3 position, const Ref<Transform>& parent = {}) {
        Transform& point = SceneObject::Create("Point", parent)->GetTransform();
        point.SetPosition(position);
        return point;
    }
};

}  // namespace switchback
