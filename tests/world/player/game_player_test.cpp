/*
 * Checks the player as a whole: the input stick, walking and stopping, respawning and the change
 * to another body. Input goes in through the stick's direction, and the results are read from the
 * body, the camera and the interface. Each respawn is recorded by the fixture, so the tests can
 * tell how often it happened and where. Respawns and swaps run over many steps, so the tests wait
 * for them to end and also look at the state in between.
 */
#include "engine/audio/audio_source.h"
#include "foundation/scene/layer.h"
#include "player_fixture.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_player_input.h"
#include "world/characters/carry_character.h"

namespace switchback {
namespace {

class GamePlayerTest : public PlayerFixture {
protected:
    GamePlayerTest() {
        // Notes the position at the moment of the event, before the player can move on.
        GamePlayer::PlayerRespawned().Subscribe(Player(), [this] { respawns.push_back(PlayerPosition()); });
    }

    std::vector<Vector3> respawns;
};

TEST_F(GamePlayerTest, TheStickHasADeadZoneAndALimit) {
    const struct {
        std::optional<Vector2> given;
        Vector2 stored;
    } cases[] = {{Vector2(0.1f, 0.1f), {}}, {Vector2(3, 4), {0.6f, 0.8f}}, {Vector2(0, -0.5f), {0, -0.5f}}, {{}, {}}};
    for (const auto& [given, stored] : cases) {
        Input().SetMoveDirection(given);
        EXPECT_TRUE(Approximately(Input().MoveDirection(), stored));
        EXPECT_EQ(Player().MoveInputHeld(), given.has_value());
    }

    Input().SetMoveDirection(Vector2(0, 1));
    // Turned by 90 degrees, the camera makes forward on the stick mean right in the world. Its
    // tilt of 50 degrees must not shorten the result.
    TargetCamera::Instance().MainCamera()->GetTransform().SetEulerAngles({50, 90, 0});
    EXPECT_TRUE(Approximately(Input().GlobalMoveDirection(), Vectors::Right));
}

TEST_F(GamePlayerTest, ALightPushTurnsAFirmOneWalksAndLettingGoStops) {
    AddGround(-20, 20);
    PutPlayerAt({});
    // Lies above the dead zone but is still too weak to walk, so the body turns on the spot.
    Push(Vectors::Right * 0.19f);
    RunFor(0.5f);
    EXPECT_LT(Length(PositionOnSite()), 0.001f);
    EXPECT_GT(Navigator().Forward().x, 0.999f);

    Push(Vectors::Right);
    RunFor(1);
    // One second at the move speed covers about that many units; the tolerance takes in the start.
    EXPECT_NEAR(PositionOnSite().x, Body().MoveSpeed(), 0.15f);

    // Disabling the input is not undone, so it has to be the last way tried.
    const std::function<void()> ways[] = {LetGo, [] { Player().SetDisableMoveInput(true); }};
    for (const auto& stop : ways) {
        Push(Vectors::Forward);
        Step(10);
        stop();
        const Vector3 stopped = PlayerPosition();
        Step(10);
        // Compared exactly, as the body must not glide on after either way of stopping.
        EXPECT_EQ(PlayerPosition(), stopped);
    }
}

TEST_F(GamePlayerTest, AFallOutOfTheWorldEndsOnceAtTheLastSafeSpot) {
    Push(Vectors::Forward);
    RunFor(0.6f);
    const Vector3 safeSpot = Player().RespawnPosition();
    EXPECT_LT(Distance(safeSpot, PlayerPosition()), 1.5f);

    // Starts just above the height at which the fall counts as leaving the world, with no ground
    // below.
    PutPlayerAt({0, -59, 0});
    ASSERT_TRUE(RunUntil([] { return PlayerPosition().y < -61; }));
    EXPECT_FALSE(GameUI::Instance().HUD()->PlayerInput()->Enabled());
    // Asks for a respawn while the one caused by the fall is running. Only a single one may be
    // recorded, and the handle shows when it has ended.
    const RoutineHandle respawn = Player().Respawn(true);
    ASSERT_TRUE(RunUntil([&] { return !respawns.empty(); }));
    // The move happens behind a fully dark screen, and the camera is already near the place of
    // return.
    EXPECT_EQ(GameUI::Instance().FadeScreenColor().a, 1);
    EXPECT_LT(Distance(TargetCamera::Instance().CurrentPosition(), safeSpot), 2);

    ASSERT_TRUE(RunUntil([&] { return !respawn.IsRunning(); }));
    ASSERT_EQ(respawns.size(), 1u);
    EXPECT_LT(Distance(respawns[0], safeSpot), 0.1f);
    EXPECT_EQ(GameUI::Instance().FadeScreenColor().a, 0);
    EXPECT_TRUE(GameUI::Instance().HUD()->PlayerInput()->Enabled());
}

TEST_F(GamePlayerTest, ARespawnVolumeTakesOnlyAPlayerWhoEntersItLater) {
    AddGround(-20, 20);
    PutPlayerAt({});
    // Put around a player who already stands there, which must not count as entering. Neither does
    // the other body placed in it.
    Place("templates/terrain/respawn_volume", {0, 2, 0}, Vector3(4));
    Step(5);
    Place("templates/characters/npc_body", {});
    RunFor(1.5f);
    EXPECT_TRUE(respawns.empty());

    // Leaves the volume and comes back, which now counts as entering.
    PutPlayerAt({0, 0, 9});
    PutPlayerAt({});
    EXPECT_TRUE(RunUntil([&] { return !respawns.empty(); }, 1));
}

TEST_F(GamePlayerTest, SwappingBodiesTradesTheirPlacesAndWhoCountsAsThePlayer) {
    AddGround(-20, 20);
    PutPlayerAt({});
    const Ref<GameCharacterMovement> first = Body();
    const auto second = Place("templates/player/player_body", {0, 0, 5})->Find<GameCharacterMovement>();

    Player().SetControlledCharacter(second);
    // Input is held back while the bodies trade places and is given back when the swap is done.
    EXPECT_TRUE(Player().DisableMoveInput());
    ASSERT_TRUE(RunUntil([] { return !Player().IsSwappingCharacters(); }));

    EXPECT_LT(Length(PositionOnSite()), 0.01f);
    EXPECT_NEAR(first->GetTransform().Position().z, 5, 0.01f);
    EXPECT_FALSE(Player().DisableMoveInput());
    EXPECT_EQ(TargetCamera::Instance().TrackedTargetTransform(), second->CameraTrackingTransform());
    for (const Ref<GameCharacterMovement>& body : {first, second}) {
        const bool isPlayer = body == second;
        // Asked through the body, its collider, its action range and its carrying part. All four
        // must agree, or a trigger could still take the old body for the player.
        EXPECT_EQ(GamePlayer::IsPlayer(*body), isPlayer);
        EXPECT_EQ(GamePlayer::IsPlayer(*body->GetNavigator().GetCollider()), isPlayer);
        EXPECT_EQ(GamePlayer::IsPlayer(*body->GetActionRange()), isPlayer);
        EXPECT_EQ(GamePlayer::IsPlayer(body->GetCarryCharacter()), isPlayer);
        // The player's own sounds play without a position, those of the other body come from where
        // it stands.
        EXPECT_EQ(body->Owner().Find<AudioSource>()->SpatialBlend(), isPlayer ? 0 : 1);
        EXPECT_EQ(body->Owner().Layer(), Layer::CharacterPhysicDefault());
    }
}

}  // namespace
}  // namespace switchback
