/*
 * Drops rigid bodies built from JSON onto a floor or a flat grid mesh and checks where they stop
 * and how they react to writes from outside. Each test places its bodies, advances the simulation
 * by frames or by direct Simulate calls, and then reads the transform or velocity back.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

namespace switchback {
namespace {

class RigidBodyTest : public PhysicsFixture {
protected:
    Ref<RigidBody> Drop(Vector3 position, std::string_view shape = R"("BoxCollider": {})") {
        // Doubled braces are fmt's escape for single ones. The shape text is spliced in beside the
        // RigidBody key, so it must be one or more complete JSON members.
        return Build(fmt::format(R"({{"RigidBody": {{}}, {}}})", shape), {.position = position})->Find<RigidBody>();
    }

    static float HeightOf(const Ref<RigidBody>& body) { return body->GetTransform().Position().y; }
};

TEST_F(RigidBodyTest, ThrownBodiesComeToRestOnBoxesAndOnThinMeshes) {
    MakeFloor();
    MakeAt<MeshCollider>({200, 0, 0})->SetMesh(Grid(20));
    // The expected height is that of the body's origin. In the compound, the lower box spans 0.5
    // to 1.5 above the origin, so the origin ends at -0.5.
    const std::pair<std::string_view, float> shapes[] = {
        {R"("SphereCollider": {"radius": 0.15})", 0.15f},
        {R"("BoxCollider": {"size": 0.4})", 0.2f},
        {R"("children": [{"position": [0, 1, 0], "BoxCollider": {"size": [2, 1, 2]}}, {"position": [0, 1.2, 0], "BoxCollider": {}}])",
         -0.5f},
    };
    for (const float x : {0.0f, 200.0f}) {
        for (const auto& [shape, restingHeight] : shapes) {
            SCOPED_TRACE(fmt::format("{} at {}", shape, x));
            const Ref<RigidBody> body = Drop({x, 12, 0}, shape);
            body->SetVelocity({0.5f, 0, 0});
            ASSERT_TRUE(RunUntil([&] { return body->IsAsleep(); }, 10));
            EXPECT_NEAR(HeightOf(body), restingHeight, 0.03f);
            EXPECT_EQ(body->Velocity(), Vectors::Zero);
            DestroyNow(body->Owner());
        }
    }
}

TEST_F(RigidBodyTest, ASleepingStackFallsWhenItsFloorGoes) {
    const auto floor = MakeFloor();
    const Ref<RigidBody> lower = Drop({0, 0.5f, 0});
    const Ref<RigidBody> upper = Drop({0, 2, 0});
    ASSERT_TRUE(RunUntil([&] { return lower->IsAsleep() && upper->IsAsleep(); }));
    EXPECT_NEAR(HeightOf(upper), 1.5f, 0.03f);

    floor->SetEnabled(false);
    RunFor(1);
    EXPECT_LT(HeightOf(upper), -2);
}

TEST_F(RigidBodyTest, ObeysItsSwitchesAndOutsideWrites) {
    MakeFloor();
    const Ref<RigidBody> body = Drop({0, 50, 0});
    Physics::SetAutomatic(false);
    body->AddAcceleration(Physics::Gravity());
    Physics::Simulate(0.1f);
    Physics::Simulate(0.1f);
    // The added acceleration lasts one call: 0.1 s at twice gravity, then 0.1 s at gravity, gives
    // 0.3.
    EXPECT_NEAR(body->Velocity().y, Physics::Gravity().y * 0.3f, 1e-3f);

    body->GetTransform().SetPosition({7, 20, 0});
    Physics::Simulate(0.1f);
    // Velocity grows before position does: 0.4 of gravity over 0.1 s moves the body by 0.04.
    EXPECT_THAT(body->GetTransform().Position(), IsNear(Vector3(7, 20 + Physics::Gravity().y * 0.04f, 0), 1e-3f));

    Physics::SetAutomatic(true);
    body->SetIsKinematic(true);
    body->GetTransform().SetPosition({0, 1, 0});
    RunFor(0.5f);
    EXPECT_EQ(HeightOf(body), 1);

    body->SetIsKinematic(false);
    body->SetDetectCollisions(false);
    RunFor(1);
    EXPECT_LT(HeightOf(body), -2);
}

TEST_F(RigidBodyTest, LeavesAnOverlapNoFasterThanItsLimit) {
    MakeFloor();
    const Ref<RigidBody> body = Drop({0, 0.1f, 0});
    body->SetMaxDepenetrationVelocity(0.2f);
    RunFor(0.5f);
    // At 0.2 units per second, half a second lifts it only from 0.1 to 0.2, short of the resting
    // height of 0.5.
    EXPECT_NEAR(HeightOf(body), 0.2f, 0.02f);
}

}  // namespace
}  // namespace switchback
