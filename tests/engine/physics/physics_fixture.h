/*
 * Supplies the physics tests with ready-made colliders, a simple mesh and a matcher for points.
 * MakeBox and MakeFloor both go through MakeAt, which creates an object, places it and attaches
 * the component.
 */
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace switchback {

// Compares the straight distance, not each axis by itself. A point with a NaN in it never matches,
// because the comparison is then false.
MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}

class PhysicsFixture : public EngineTest {
protected:
    template <class T>
    static Ref<T> MakeAt(Vector3 position, std::string name = "Object") {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->GetTransform().SetPosition(position);
        return object->Attach<T>();
    }

    static Ref<BoxCollider> MakeBox(Vector3 center, Vector3 size, Vector3 eulerAngles = {}) {
        const Ref<BoxCollider> box = MakeAt<BoxCollider>(center, "Box");
        box->SetSize(size);
        box->GetTransform().SetEulerAngles(eulerAngles);
        return box;
    }

    /// Its top is at height 0.
    static Ref<BoxCollider> MakeFloor() { return MakeBox({0, -0.5f, 0}, {100, 1, 100}); }

    /// A level square of unit cells around the origin, facing up.
    static std::shared_ptr<Mesh> Grid(int cellsAcross) {
        MeshData data;
        for (int cell = 0; cell < cellsAcross * cellsAcross; ++cell) {
            // Half the width is taken off, so Grid(10) runs from -5 to 5 in x and z.
            const Vector3 at =
                Vector3(cell % cellsAcross, 0, cell / cellsAcross) - Vector3(1, 0, 1) * (cellsAcross / 2.0f);
            // Each cell brings its own four corners and shares none with its neighbours. The index
            // must be read before they are added.
            const auto first = static_cast<std::uint32_t>(data.positions.size());
            data.positions.insert(data.positions.end(),
                                  {at, at + Vectors::Forward, at + Vector3(1, 0, 1), at + Vectors::Right});
            // This order makes the cross product of the first two sides point up; reversed, the
            // square would face down.
            data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        return std::make_shared<Mesh>(std::move(data));
    }
};

}  // namespace switchback
