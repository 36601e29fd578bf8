/*
 * Places points of interest around the player's character and checks which transform its head is
 * tracking. The constructor starts a game and lets the tracker's delay after a level load pass, so
 * tests begin with tracking ready. TurnsTo succeeds as soon as the head's target matches, so a
 * failed wait followed by a short successful one brackets the moment of a change.
 */
#include "world/characters/character_head_tracker.h"

#include "foundation/interaction/delegate_interactable.h"
#include "navigation/animation/character_head_animation.h"
#include "support/game_test.h"
#include "ui/root/game_ui.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

class CharacterHeadTrackerTest : public GameTest {
protected:
    CharacterHeadTrackerTest() {
        StartGame();
        RunFor(CharacterHeadTracker::DelayAfterLevelLoad);
    }

    static GameCharacter& Body() { return *Player().ControlledCharacter(); }
    static CharacterHeadAnimation& Head() { return *Body().Owner().FindInChildren<CharacterHeadAnimation>(); }
    static Ref<Transform> LookedAt() { return Head().HeadTrackingTarget(); }

    /// A point of interest, placed along the body's axes from its head.
    Ref<Transform> Mark(Vector3 offset) {
        // The offset follows the body's own axes from head height, so {0, 0, 3} lies three units
        // ahead whichever way the body faces.
        const Vector3 position = Head().HeadTransform()->Position() + Body().GetTransform().DirectionToWorld(offset);
        return Build(R"({"layer": "HeadTrackingTarget", "SphereCollider": {"isTrigger": true, "radius": 0.1}})",
                     {.position = position})
            ->GetTransform();
    }

    bool TurnsTo(const Ref<Transform>& target, float seconds) {
        return RunUntil([&] { return LookedAt() == target; }, seconds);
    }
};

TEST_F(CharacterHeadTrackerTest, PrefersWhatLiesAheadAndDwellsOnANewTarget) {
    Mark({0, 0, 6});
    const Ref<Transform> beside = Mark({1, 0, 0});
    ASSERT_TRUE(TurnsTo(beside, 0.6f));
    const Ref<Transform> ahead = Mark({0, 0, 3});
    // The two waits add up: the first must run out without a turn, so the turn has to come between
    // 1.4 and 1.6 seconds after the new mark is placed.
    EXPECT_FALSE(TurnsTo(ahead, 1.4f));
    EXPECT_TRUE(TurnsTo(ahead, 0.2f));
}

TEST_F(CharacterHeadTrackerTest, LooksAtWhatItUsesUntilItLeaves) {
    const Ref<Transform> mark = Mark({0, 0, 3});
    struct Sign : DelegateInteractable {
        Ref<Transform> HeadTrackingTarget() const override { return GetTransform(); }
    };
    const auto usable = Build(R"({"layer": "CharacterTrigger", "BoxCollider": {"isTrigger": true, "size": 3}})",
                              {.position = PlayerPosition()});
    usable->Attach<Sign>();
    RunFor(2);
    EXPECT_EQ(LookedAt(), &usable->GetTransform());
    usable->SetActive(false);
    // No frame runs after the deactivation, so the fallback to the mark has to be immediate.
    EXPECT_EQ(LookedAt(), mark);
}

TEST_F(CharacterHeadTrackerTest, RestsInCinematicModeAndOutOfSight) {
    const Ref<Transform> mark = Mark({0, 0, 3});
    ASSERT_TRUE(TurnsTo(mark, 0.6f));
    GameUI::Instance().SetCinematicMode(true, true);
    // The mark was the target a moment ago, so this also requires that entering the mode drops it
    // at once.
    EXPECT_FALSE(TurnsTo(mark, 3));
    GameUI::Instance().SetCinematicMode(false, true);
    EXPECT_FALSE(TurnsTo(mark, 0.9f));
    EXPECT_TRUE(TurnsTo(mark, 0.2f));

    Body().Owner().Find<CharacterHeadTracker>()->OnVisibilityChanged(false);
    EXPECT_FALSE(TurnsTo(mark, 3));
}

}  // namespace
}  // namespace switchback
