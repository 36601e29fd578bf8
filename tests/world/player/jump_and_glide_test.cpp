/*
 * Checks how the player gets over changes in height by walking, leaping, bouncing and gliding. The
 * tests share a ground at height 0 that ends at z 2 and add what they need beyond or above it.
 * They put the player down, hold the stick with Push, let frames pass and read the position and
 * the navigator, whose IgnoreMotion tells a leap from a walk.
 */
#include "player_fixture.h"
#include "world/characters/jump_character.h"
#include "world/player/paraglider_character.h"

namespace switchback {
namespace {

class JumpAndGlideTest : public PlayerFixture {
protected:
    JumpAndGlideTest() { AddGround(-10, 2); }

    static bool IsGliding() { return Body().Owner().Find<ParagliderCharacter>()->IsParagliding(); }
    static bool ShowsMarker() { return Body().Owner().FindChild("LandingMarker")->IsActiveSelf(); }
};

TEST_F(JumpAndGlideTest, HopsOntoLedgesAndLeapsOffCliffsOnlyHeadOn) {
    const struct {
        float top;
        float yaw;
        bool jumps;
        bool getsThere;
    } cases[] = {{0.4f, 0, false, true},   {1.2f, 0, true, true},   {1.5f, 15, true, true}, {1.7f, 0, false, false},
                 {1.2f, 45, false, false}, {-0.8f, 0, false, true}, {-1.5f, 0, true, true}, {-1.5f, 50, false, false}};
    for (const auto& [top, yaw, jumps, getsThere] : cases) {
        SCOPED_TRACE(fmt::format("ground at {}, met at {} degrees", top, yaw));
        const Ref<SceneObject> next = AddGround(2, 40, top);
        PutPlayerAt({});
        Push(FromYaw(yaw) * Vectors::Forward);
        // A rise of 0.4 or a drop of 0.8 is crossed on foot, so IgnoreMotion must stay false for
        // the full 1.2 seconds. A rise of 1.2 or a drop of 1.5 met head-on must set it.
        EXPECT_EQ(RunUntil([] { return Navigator().IgnoreMotion(); }, 1.2f), jumps);
        RunFor(1.2f);
        EXPECT_NEAR(PositionOnSite().y, getsThere ? top : 0, 0.02f);
        EXPECT_EQ(PositionOnSite().z > 2.5f, getsThere);
        EXPECT_TRUE(Navigator().Enabled() && Navigator().UseGravity() && !Navigator().IgnoreMotion());
        // The next case puts its block in the same place, and the higher of two overlapping blocks
        // would decide the result.
        DestroyNow(next);
    }
}

TEST_F(JumpAndGlideTest, ALeapThatLandsAtOnceBringsGravityBack) {
    PutPlayerAt({});
    Body().GetJumpCharacter().SetValue(0);
    Body().GetJumpCharacter().JumpDown(Vectors::Back);
    EXPECT_FALSE(Navigator().UseGravity());
    Step(3);
    EXPECT_TRUE(Navigator().UseGravity());
    EXPECT_FALSE(Navigator().IgnoreMotion());
}

TEST_F(JumpAndGlideTest, ABouncePadStrengthensTheLeapFromItAndNoOther) {
    AddGround(2, 40, -1.5f);
    PutPlayerAt({});
    Push(Vectors::Forward);
    const float plainPeak = PeakWithin(1.5f);

    Place("templates/terrain/bounce_pad", {0, 0, 1});
    PutPlayerAt({0, 0, -3});
    Push(Vectors::Forward);
    EXPECT_GT(PeakWithin(1.5f), plainPeak * 2);
    // The boost is spent with the leap, so the value is back at 1.
    EXPECT_EQ(Body().GetJumpCharacter().Value(), 1);
}

TEST_F(JumpAndGlideTest, GlidesFromACliffWhileTheFingerStays) {
    AddGround(2, 100, -12);
    PutPlayerAt({});
    Push(Vectors::Forward);
    ASSERT_TRUE(RunUntil(IsGliding, 2));
    EXPECT_TRUE(Body().DisableInteractions());
    RunFor(1.5f);
    const float height = PlayerPosition().y;
    RunFor(1);
    // One second lies between the two readings, so the height lost equals the speed.
    EXPECT_NEAR(height - PlayerPosition().y, ParagliderCharacter::DownwardSpeed, 0.1f);

    LetGo();
    Step(5);
    EXPECT_FALSE(IsGliding());
    EXPECT_TRUE(ShowsMarker());

    Push(Vectors::Forward);
    Step(2);
    EXPECT_TRUE(IsGliding());
    ASSERT_TRUE(RunUntil([] { return !IsGliding(); }));
    EXPECT_NEAR(PlayerPosition().y, -12, 0.05f);
    EXPECT_FALSE(ShowsMarker() || Body().DisableInteractions());
}

TEST_F(JumpAndGlideTest, AnUpdraftLiftsAGliderButNoGliderOpensWithoutInput) {
    Place("templates/terrain/wind_stream", {0, 0, 0}, {1, 3, 1});
    Player().SetDisableMoveInput(true);
    PutPlayerAt({0, 6, 0});
    // A zero vector still counts as a touch, unlike the nullopt of LetGo, so it is the disabled
    // input that keeps the glider shut.
    Push(Vectors::Zero);
    Step(5);
    EXPECT_FALSE(IsGliding());

    Player().SetDisableMoveInput(false);
    EXPECT_GT(PeakWithin(3), 13.5f);
    EXPECT_TRUE(IsGliding());
}

}  // namespace
}  // namespace switchback
