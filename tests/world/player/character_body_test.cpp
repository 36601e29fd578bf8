/*
 * Checks the movement and animation of a character's body, using the player's own on a flat
 * stretch of ground. The tests set a speed, a strafing target or an impulse and run a few steps.
 * Then they read the navigator for the motion and the animator for the pose that follows from it.
 * Some effects come at once and others build up, so the number of steps before a check matters.
 */
#include "navigation/animation/character_animation.h"
#include "navigation/animation/character_animator_hash.h"
#include "player_fixture.h"
#include "world/characters/carry_character.h"
#include "world/items/item_data.h"
#include "world/items/item_pile.h"

namespace switchback {
namespace {

class CharacterBodyTest : public PlayerFixture {
protected:
    CharacterBodyTest() {
        AddGround(-20, 20);
        PutPlayerAt({});
    }
};

TEST_F(CharacterBodyTest, SlowsDownAtOnceAndSpeedsUpGradually) {
    Body().SetMoveSpeed(2);
    EXPECT_EQ(Navigator().MoveSpeed(), 2);
    // The wanted speed rises from 2 to 2 * 3 = 6. After six steps it is still under way, and
    // within another second it has arrived.
    Body().SetMoveSpeedMultiplier(3);
    Step(6);
    EXPECT_THAT(Navigator().MoveSpeed(), testing::AllOf(testing::Gt(2.5f), testing::Lt(4)));
    RunFor(1);
    EXPECT_NEAR(Navigator().MoveSpeed(), 6, 0.01f);
    // A negative product counts as 0, and slowing down takes effect without a step in between.
    Body().SetMoveSpeedMultiplier(-1);
    EXPECT_EQ(Navigator().MoveSpeed(), 0);
}

TEST_F(CharacterBodyTest, StrafesWhileFacingItsTarget) {
    Transform& target = SceneObject::Create("Target")->GetTransform();
    // Lies so far off that walking hardly changes the direction to it. The body keeps facing along
    // x while it moves along z, which is to its left and gives -1.
    target.SetPosition(Site + Vectors::Right * 1000.0f);
    Body().SetStrafingTarget(target);
    Push(Vectors::Forward);
    Step(10);
    EXPECT_GT(Body().GetTransform().Forward().x, 0.99f);
    EXPECT_NEAR(Body().GetAnimator()->GetFloat(NameHash("StrafingX")), -1, 0.01f);
    EXPECT_EQ(Body().GetAnimator()->LayerWeight(1), 1);

    Body().SetStrafingTarget({});
    Step();
    EXPECT_EQ(Body().GetAnimator()->LayerWeight(1), 0);
}

TEST_F(CharacterBodyTest, OnlyAHardLandingIsRecoveredFrom) {
    // The soft landing is shown by the wait running out, so the time limit must be long enough for
    // the hard one to reach its recovery.
    for (const auto& [height, isHard] : {std::pair(1.2f, false), {2.0f, true}}) {
        PutPlayerAt(Vectors::Up * height);
        EXPECT_EQ(
            RunUntil([] { return Body().GetAnimator()->CurrentState().name == CharacterAnimatorHash::FallRecover; },
                     1.5f),
            isHard);
    }
}

TEST_F(CharacterBodyTest, PushesAnotherBodyAsideUnlessThatRefuses) {
    const auto other = Place("templates/player/player_body", {0, 0, 2})->Find<GameCharacterMovement>();
    other->SetCanBePushed(false);
    Push(Vectors::Forward);
    RunFor(0.4f);
    // Compared exactly: a body that refuses must not give way at all.
    EXPECT_EQ(other->GetTransform().Position().z, 2);

    // Puts the player back, so the second attempt starts from the same place as the first.
    PutPlayerAt({});
    other->SetCanBePushed(true);
    Push(Vectors::Forward);
    RunFor(0.6f);
    EXPECT_GT(other->GetTransform().Position().z, 2.5f);
}

TEST_F(CharacterBodyTest, BouncesOffAWallInTheAir) {
    // Raises a block 20 high, so a body at height 10 hits its side and not its top.
    AddGround(2, 4, 20);
    PutPlayerAt({0, 10, 0});
    Navigator().AddImpulse({0, 0, 9});
    bool touched = false;
    Navigator().Mover()->Collided().Subscribe(Body(), [&touched] { touched = true; });
    ASSERT_TRUE(RunUntil([&] { return touched; }));
    const float before = Navigator().ActualVelocity().z;
    Step();
    // Besides losing speed, a body thrown back has a negative one, which passes as well.
    EXPECT_LT(Navigator().ActualVelocity().z, before * 0.3f);
    // The handler refers to a local variable and must be gone before that is.
    Navigator().Mover()->Collided().Clear();
}

TEST_F(CharacterBodyTest, HoldsTheCarryingPoseWhileThePileHasItems) {
    ItemPile& pile = *Body().GetCarryCharacter().GetItemPile();
    const auto isCarrying = [] { return Body().GetAnimator()->GetBool(CharacterAnimatorHash::IsActing); };
    pile.Add(*SpawnItem(*Content::LoadData<ItemData>("data/items/TrashBag"), Site, 1));
    RunFor(4);
    EXPECT_TRUE(isCarrying());
    // A respawn leaves the pile alone, so the pose has to be there again afterwards.
    Player().Respawn(/*fadeScreen=*/true);
    RunFor(2);
    EXPECT_TRUE(isCarrying());
    pile.Empty();
    RunFor(0.5f);
    EXPECT_FALSE(isCarrying());
}

}  // namespace
}  // namespace switchback
