/*
 * Checks grounds that change how characters move: ice keeps the player sliding, and mud slows
 * other characters. A ground becomes special when a component is attached to its block, and the
 * tests compare speed and position with the body's own MoveSpeed.
 */
#include "player_fixture.h"
#include "world/characters/npc_character.h"
#include "world/terrain/slippy_ground.h"
#include "world/terrain/slow_ground.h"

namespace switchback {
namespace {

using SpecialGroundTest = PlayerFixture;

TEST_F(SpecialGroundTest, ThePlayerSlidesOnOnIceAndWalksAgainWhenItIsGone) {
    AddGround(-10, 2);
    const Ref<SlippyGround> ice = AddGround(2, 40)->Attach<SlippyGround>();
    PutPlayerAt({});
    Push(Vectors::Forward);
    ASSERT_TRUE(RunUntil([] { return PositionOnSite().z > 3; }));

    Push(Vectors::Right);
    Step(6);
    EXPECT_GT(Navigator().ActualVelocity().z, 5);
    LetGo();
    RunFor(5);
    // The slide carries the body on from z 3 by a distance equal to its MoveSpeed, and the push to
    // the right does not shorten it.
    EXPECT_NEAR(PositionOnSite().z, 3 + Body().MoveSpeed(), 0.3f);
    EXPECT_LT(Navigator().ActualSpeed(), 0.05f);

    Destroy(ice);
    Step(2);
    EXPECT_FALSE(Navigator().IgnoreMotion());
}

TEST_F(SpecialGroundTest, AHopOntoIceIsNotFollowedByWalkingOnTopOfTheSlide) {
    AddGround(-10, 2);
    AddGround(2, 60, 1)->Attach<SlippyGround>();
    PutPlayerAt({});
    Push(Vectors::Forward);
    ASSERT_TRUE(RunUntil([] { return PositionOnSite().z > 20; }));
    // Walking added to the slide would push the speed above MoveSpeed.
    EXPECT_NEAR(Navigator().ActualVelocity().z, Body().MoveSpeed(), 0.2f);
}

TEST_F(SpecialGroundTest, MudCapsTheSpeedOfOthersForGoodAndSparesThePlayer) {
    AddGround(-10, 10)->Attach<SlowGround>();
    const float playerSpeed = Body().MoveSpeed();
    PutPlayerAt({});
    EXPECT_EQ(Body().MoveSpeed(), playerSpeed);

    for (const float speed : {3.5f, 1.5f}) {
        const Ref<NPCCharacter> hiker = Place("templates/characters/npc_body", {})->Find<NPCCharacter>();
        hiker->GetNavigator().SetUsesPathfinding(false);
        hiker->SetMoveSpeed(speed);
        Step(2);
        // Lifting the hiker off the mud shows that the cap remains: 3.5 stays cut to 2, while 1.5
        // was below the cap and is unchanged.
        hiker->GetTransform().SetPosition(Site + Vectors::Up * 5.0f);
        Step(2);
        EXPECT_EQ(hiker->MoveSpeed(), std::min(speed, 2.0f));
    }
}

}  // namespace
}  // namespace switchback
