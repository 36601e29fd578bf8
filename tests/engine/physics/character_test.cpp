/*
 * Runs the same walking tests against two character components, the mover and the controller, and
 * expects the same behaviour of both. The fixture builds the body with one of them, hides the
 * difference behind Move, IsGrounded and Position, and collects reported collisions. Travel turns
 * a long way into many small moves and adds the falling itself. Positions are those of the feet,
 * and a wall stops them 0.4 short of its face.
 */
#include <random>

#include "engine/physics/capsule_controller.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

namespace switchback {
namespace {

enum class BackEnd { Mover, Controller };

/// A capsule of radius 0.4 with its feet at the origin, which climbs 45 degrees and steps of 0.5.
class CharacterTest : public PhysicsFixture, public testing::WithParamInterface<BackEnd> {
protected:
    // The controller's own capsule is smaller by 0.05 all round: radius 0.35, from height 0.05 to
    // 1.95. Its margin has to make up the rest, since both are held to the same resting places.
    CharacterTest() {
        body = Build(
            GetParam() == BackEnd::Mover
                ? R"({"CharacterMover": {"radius": 0.4, "stepOffset": 0.5}})"
                : R"({"CapsuleController": {"radius": 0.35, "height": 1.9, "center": [0, 1, 0], "stepOffset": 0.5}})");
        // Just one of these finds something, and the helpers choose by whether mover is set. The
        // body must be built before.
        mover = body->Find<CharacterMover>();
        controller = body->Find<CapsuleController>();
        (mover ? mover->Collided() : controller->Collided())
            .Subscribe(body, [this](const CharacterCollision& collision) { collisions.push_back(collision); });
    }

    bool IsGrounded() const { return mover ? mover->IsGrounded() : controller->IsGrounded(); }
    Vector3 Position() const { return body->GetTransform().Position(); }
    void Move(Vector3 displacement) { mover ? mover->Move(displacement, 1) : controller->Move(displacement); }

    /// In strides of the given length, falling while in the air. Returns whether it never was.
    bool Travel(Vector3 way, float stride = 0.08f) {
        bool stayedOnGround = true;
        // Goes in whole strides, so a way of 2 in strides of 0.08 makes 25 moves. Lengths that
        // don't divide evenly end a little off.
        for (int i = RoundToInt(Length(way) / stride); i > 0; --i) {
            Move(Normalized(way) * stride + (IsGrounded() ? Vectors::Zero : Vectors::Down * 0.1f));
            stayedOnGround = stayedOnGround && IsGrounded();
        }
        return stayedOnGround;
    }

    /// Rises along z from z = 2.
    static Ref<BoxCollider> MakeRamp(float degrees) {
        // Turns the offset along with the box, which keeps the lower edge of the top face at
        // height 0 and z = 2 for any angle.
        return MakeBox(Vector3(0, 0, 2) + FromEuler(-degrees, 0, 0) * Vector3(0, -0.5f, 5), {20, 1, 10},
                       {-degrees, 0, 0});
    }

    Ref<BoxCollider> floor = MakeFloor();
    Ref<SceneObject> body;
    Ref<CharacterMover> mover;
    Ref<CapsuleController> controller;
    std::vector<CharacterCollision> collisions;
};

TEST_P(CharacterTest, ClimbsStepsUpToItsLimitAtAnyPace) {
    for (const float stride : {0.004f, 0.08f, 0.5f}) {
        for (const float height : {0.05f, 0.3f, 0.5f, 0.55f, 3.0f}) {
            SCOPED_TRACE(fmt::format("height {} in strides of {}", height, stride));
            // The front of the step is at z = 1, so the way of 2 ends on top of it if it can be
            // climbed.
            const auto step = MakeBox({0, height / 2, 3}, {10, height, 4});
            body->GetTransform().SetPosition({});
            EXPECT_TRUE(Travel({0, 0, 2}, stride));
            if (height <= 0.5f) {
                EXPECT_THAT(Position(), IsNear(Vector3(0, height, 2), 0.03f));
                Travel({0, 0, -2}, stride);
                EXPECT_THAT(Position(), IsNear(Vectors::Zero, 0.03f));
            } else {
                // Stopped by the front face: 1 minus the radius of 0.4.
                EXPECT_THAT(Position(), IsNear(Vector3(0, 0, 0.6f), 0.01f));
            }
            // The next height builds its box in the same place, so this one must be gone first.
            DestroyNow(step->Owner());
        }
    }
}

TEST_P(CharacterTest, WalksUpAndDownARampButNotUpASteepOne) {
    const auto ramp = MakeRamp(30);
    EXPECT_TRUE(Travel({0, 0, 6}));
    EXPECT_NEAR(Position().z, 6, 0.01f);
    // Four along the ramp's base gives 2.31. The round underside touches the slope beside the
    // feet, which holds them about 0.06 higher; hence the wide tolerance.
    EXPECT_NEAR(Position().y, 4 * std::tan(30 * DegreesToRadians), 0.1f);
    EXPECT_TRUE(Travel({0, 0, -6}));
    EXPECT_THAT(Position(), IsNear(Vectors::Zero, 0.01f));

    DestroyNow(ramp->Owner());
    MakeRamp(55);
    EXPECT_TRUE(Travel({0, 0, 6}));
    EXPECT_NEAR(Position().y, 0, 0.01f);

    // The steep ramp is about 2.86 high at z = 4, so the body drops onto it and is then pushed
    // uphill for 200 strides.
    body->GetTransform().SetPosition({0, 4, 4});
    Travel({0, 0, 16});
    EXPECT_NEAR(Position().y, 0, 0.01f) << "it slides down, however it pushes";
}

TEST_P(CharacterTest, SlidesAlongAWallIntoACornerAndReportsIt) {
    const auto wall = MakeBox({0, 2, 2}, {20, 4, 2});
    MakeBox({4, 2, 0}, {2, 4, 20});
    MakeBox({2, 0.15f, 0}, {2, 0.3f, 20});
    // A trigger right in the way, which may neither stop the body nor show up among the
    // collisions.
    MakeBox({0, 1, 0.5f}, Vectors::One)->SetIsTrigger(true);

    EXPECT_TRUE(Travel({6, 0, 6}));
    // The walls' faces are at x = 3 and z = 1, each less the radius; the height is that of the low
    // step along the side wall.
    EXPECT_THAT(Position(), IsNear(Vector3(2.6f, 0.3f, 0.6f), 0.01f));
    ASSERT_FALSE(collisions.empty());
    EXPECT_EQ(collisions[0].collider, wall);
    EXPECT_THAT(collisions[0].normal, IsNear(Vectors::Back, 1e-3f));
    EXPECT_NEAR(Length(collisions[0].velocity), 0.08f, 1e-4f);

    Move({0, 0, 500});
    EXPECT_LT(Position().z, 0.61f) << "no speed gets it through";
}

TEST_P(CharacterTest, GlidesOverSeamsAndFallsOffTheEnd) {
    // Lowers the floor's top to -5, so that the grid carries the body and the floor catches it
    // later.
    floor->GetTransform().SetPosition({0, -5.5f, 0});
    MakeAt<MeshCollider>({})->SetMesh(Grid(10));
    EXPECT_TRUE(Travel({2.4f, 0, 3.2f}));
    EXPECT_THAT(Position(), IsNear(Vector3(2.4f, 0, 3.2f), 1e-3f));
    // Neighbouring cells meet in edges inside a flat surface, and none of these may be reported as
    // a hit.
    EXPECT_TRUE(collisions.empty());

    // The grid ends at z = 5 and the way leads to 11.2, which leaves enough strides to fall 5 at
    // 0.1 each.
    EXPECT_FALSE(Travel({0, 0, 8}));
    EXPECT_NEAR(Position().y, -5, 1e-3f);
    EXPECT_TRUE(IsGrounded());
}

TEST_P(CharacterTest, ReportsALandingBeforeItCountsAsGrounded) {
    std::vector<bool> wasGrounded;
    (mover ? mover->Collided() : controller->Collided()).Subscribe(body, [&] { wasGrounded.push_back(IsGrounded()); });
    // The first fall would go through the floor; the second stops 0.01 above it and must still be
    // drawn down and count as a landing.
    for (const float fall : {3.0f, 0.99f}) {
        body->GetTransform().SetPosition(Vectors::Up);
        EXPECT_FALSE(IsGrounded());
        Move(Vectors::Down * fall);
        EXPECT_TRUE(IsGrounded());
        EXPECT_THAT(Position(), IsNear(Vectors::Zero, 1e-3f));
    }
    // One report per fall, sent while the body still counts as being in the air.
    EXPECT_THAT(wasGrounded, testing::ElementsAre(false, false));
}

TEST_P(CharacterTest, RecoversFromOutsideWritesAndNoticesLostGround) {
    // At 0.2 the feet are just dipped in. At 0.7 the centre of the lower cap, 0.4 above them, is
    // below the surface too.
    for (const float depth : {0.2f, 0.7f}) {
        body->GetTransform().SetPosition(Vectors::Down * depth);
        Step(2);
        EXPECT_THAT(Position(), IsNear(Vectors::Zero, 1e-3f));
        EXPECT_TRUE(IsGrounded());
    }
    floor->SetEnabled(false);
    // No Move is made: stepping alone must notice that the ground is gone.
    Step(2);
    EXPECT_FALSE(IsGrounded());

    floor->SetEnabled(true);
    mover ? mover->SetDetectCollisions(false) : controller->SetDetectCollisions(false);
    Move(Vectors::Down);
    EXPECT_NEAR(Position().y, -1, 1e-3f);
}

TEST_P(CharacterTest, LeavesTheGroundOnlyWhenFreeTo) {
    if (mover) {
        // The mover holds on to the ground, so an upward move does nothing until that hold is
        // paused.
        Move(Vectors::Up);
        EXPECT_NEAR(Position().y, 0, 1e-3f);
        EXPECT_EQ(mover->GroundNormal(), Vectors::Up);
        mover->PauseGroundConstraint(0.1f);
        EXPECT_FALSE(IsGrounded());
    }
    Move(Vectors::Up * 0.3f);
    EXPECT_NEAR(Position().y, 0.3f, 1e-3f);
    // Outlasts the pause of 0.1, so that the landing below can count again.
    RunFor(0.2f);
    Move(Vectors::Down);
    EXPECT_TRUE(IsGrounded());
}

TEST_P(CharacterTest, NeverSinksIntoOrHangsBetweenHexagonalTilesAndRamps) {
    floor->GetTransform().SetPosition({0, -3.5f, 0});
    // A fixed seed lays the same tiles and goals in each run, so a failing leg can be repeated.
    std::mt19937 generator(7);
    for (int row = -3; row <= 3; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // Hexagons with corners 2.5 from the centre: 2.5 * √3 between columns, 2.5 * 1.5
            // between rows, odd rows shifted by half a column. Heights vary from 0 down to -0.9.
            const Vector3 place((column + (row & 1) * 0.5f) * 4.3301272f, generator() % 4 * -0.3f, row * 3.75f);
            const auto tile = MakeAt<MeshCollider>(place);
            tile->SetMesh(LoadResource<Mesh>(generator() % 3 == 0 ? "models/tiles/collider_ramp#Model"
                                                                  : "models/tiles/collider#Model"));
            // Turns by multiples of 60 degrees keep the outlines fitting together.
            tile->GetTransform().SetRotation(FromYaw(generator() % 6 * 60.0f));
        }
    }

    body->GetTransform().SetPosition(Vectors::Up * 2.0f);
    for (int leg = 0; leg < 150; ++leg) {
        const Vector3 goal = FromYaw(generator() % 360) * Vector3(0, 0, 8);
        Travel(ClampLength(Horizontal(goal - Position()), 3), 0.1f);
        // Up to 10 of falling is more than enough to land, so a body still in the air afterwards
        // is caught on something.
        for (int fall = 0; fall < 100 && !IsGrounded(); ++fall) {
            Move(Vectors::Down * 0.1f);
        }
        ASSERT_TRUE(IsGrounded()) << leg;
        // Looks down from 1.5 above the feet; a surface found higher than the feet means that they
        // have sunk in.
        const auto surface = Physics::CastRay(Position() + Vectors::Up * 1.5f, Vectors::Down, 9);
        ASSERT_LE(surface->point.y, Position().y + 0.01f) << leg;
        // The lowest tiles are set at -0.9 and the floor's top is at -3, so anything below -1 has
        // slipped between tiles.
        ASSERT_GT(Position().y, -1) << leg;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, CharacterTest, testing::Values(BackEnd::Mover, BackEnd::Controller));

}  // namespace
}  // namespace switchback
