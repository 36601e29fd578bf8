/*
 * Checks what happens when the player or another character enters, stays in and leaves a trigger
 * zone. A test builds its zones at Site, warps the player between there and Outside, and lets
 * frames pass so that the triggers take effect. Callbacks write words into a shared diary, and
 * DiaryAfter reads and empties it, so an expectation sees just what happened since the previous
 * reading.
 */
#include "engine/physics/sphere_collider.h"
#include "player_fixture.h"
#include "world/characters/action_range.h"
#include "world/player/delegate_player_hold_interactable.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerInteractionTest : public PlayerFixture {
protected:
    // Nine units from Site is well clear of the zones, whose radius is 2.
    static constexpr Vector3 Outside{0, 0, -9};

    PlayerInteractionTest() {
        AddGround(-20, 20);
        PutPlayerAt(Outside);
    }

    // The argument is JSON text that is pasted in beside the collider, and the doubled braces are
    // how fmt writes a single brace.
    Ref<SceneObject> AddZone(std::string_view components) {
        return Build(
            fmt::format(R"({{"layer": "CharacterTrigger", "SphereCollider": {{"isTrigger": true, "radius": 2}}, {}}})",
                        components),
            {.position = Site});
    }

    Ref<DelegatePlayerHoldInteractable> AddHoldZone() {
        const auto zone = AddZone(R"("DelegatePlayerHoldInteractable": {})")->Find<DelegatePlayerHoldInteractable>();
        zone->Set(
            {}, [diary = diary](auto&, auto&) { diary->push_back("begin"); },
            [diary = diary](auto&, auto&) { diary->push_back("end"); });
        zone->SetConfirmDuration(0.5f);
        return zone;
    }

    std::vector<std::string> DiaryAfter(float seconds) {
        RunFor(seconds);
        return std::exchange(*diary, {});
    }

    // The zero push is the touch itself. The two frames give the player time to notice it before
    // the stick is released.
    void TapStick() {
        Push(Vectors::Zero);
        Step(2);
        LetGo();
    }

    /// Shared, because the scene's last words come after the fixture has gone.
    std::shared_ptr<std::vector<std::string>> diary = std::make_shared<std::vector<std::string>>();
};

TEST_F(PlayerInteractionTest, ThePlayerUsesAHoldZoneOnlyWhileLeavingTheStickAlone) {
    AddHoldZone();
    PutPlayerAt({});
    EXPECT_THAT(DiaryAfter(1), IsEmpty()) << "the stick has not been touched yet";

    TapStick();
    EXPECT_THAT(DiaryAfter(0.4f), IsEmpty());
    TapStick();
    // The second tap starts the count again: 0.8 seconds have passed since the first tap but only
    // 0.4 since this one, short of the 0.5 needed. The next 0.2 make it 0.6.
    EXPECT_THAT(DiaryAfter(0.4f), IsEmpty());
    EXPECT_THAT(DiaryAfter(0.2f), ElementsAre("begin"));

    TapStick();
    // Touching the stick ends the use at once, and 0.5 seconds of rest begin a new one.
    EXPECT_THAT(DiaryAfter(0.6f), ElementsAre("end", "begin"));
    PutPlayerAt(Outside);
    EXPECT_THAT(DiaryAfter(0.1f), ElementsAre("end"));

    PutPlayerAt({});
    TapStick();
    PutPlayerAt(Outside);
    // The player left before the 0.5 seconds were up, so nothing began and there is nothing to
    // end.
    EXPECT_THAT(DiaryAfter(1), IsEmpty());
}

TEST_F(PlayerInteractionTest, OthersUseAHoldZoneAtOnce) {
    AddHoldZone();
    Place("templates/characters/npc_body", {});
    EXPECT_THAT(DiaryAfter(0.05f), ElementsAre("begin"));
}

TEST_F(PlayerInteractionTest, AnActionRangeListsItsTargetsAndDropsThemLastFirst) {
    ActionRange& range = *Body().GetActionRange();
    range.TargetExited.Subscribe(
        range, [diary = diary](ActionRange&, ActionRangeTarget& target) { diary->push_back(target.Name()); });
    for (const char* name : {"A", "B", "C"}) {
        const Ref<ActionRangeTarget> target = Make<ActionRangeTarget>(name);
        target->Owner().Attach<SphereCollider>()->SetIsTrigger(true);
        target->GetTransform().SetPosition(Site);
    }
    PutPlayerAt({});
    ASSERT_EQ(range.Targets().size(), 3u);

    DestroyNow(range.Targets()[1]->Owner());
    range.SetEnabled(false);
    // B comes first because it was destroyed while the range was on. Disabling the range then
    // drops the remaining A and C from the back.
    EXPECT_THAT(DiaryAfter(0.1f), ElementsAre("B", "C", "A"));
    range.SetEnabled(true);
    Step(2);
    // Enabling the range finds the two surviving targets again, although the player has not moved.
    EXPECT_EQ(range.Targets().size(), 2u);
    PutPlayerAt(Outside);
    EXPECT_THAT(range.Targets(), IsEmpty());
}

TEST_F(PlayerInteractionTest, AComponentIsOnWhileThePlayerIsInItsZone) {
    const Ref<SceneObject> zone = AddZone(
        R"("ActionRangeTarget": {"enabled": false}, "EnableOnPlayerTrigger": {"Behaviour": ".:ActionRangeTarget"})");
    const Ref<Component> behaviour = zone->Find<ActionRangeTarget>();
    Place("templates/characters/npc_body", {});
    Step(2);
    EXPECT_FALSE(behaviour->Enabled());
    PutPlayerAt({});
    EXPECT_TRUE(behaviour->Enabled());
    PutPlayerAt(Outside);
    EXPECT_FALSE(behaviour->Enabled());
}

}  // namespace
}  // namespace switchback
