/*
 * Checks the cleaner, which collects litter, empties it into a bin and takes bags and surplus
 * pieces to the recycle point. Start builds a hut, a bin and a recycle point and waits until the
 * cleaner is idle. The tests then drop litter or fill its pile directly and follow the work
 * through its state, the level's list of litter and the coins paid. One coin is paid for each
 * piece, so the coin count tells how much has been recycled.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "presentation/effects/shader_hash.h"
#include "presentation/effects/tool_fx.h"
#include "support/game_items.h"
#include "support/game_test.h"
#include "world/characters/npc_character.h"
#include "world/items/money_stack.h"
#include "world/stations/trash_bin_interactable.h"
#include "world/workers/cleaner_ai.h"

namespace switchback {
namespace {

using State = CleanerAI::StateType;

class CleanerTest : public GameTest {
protected:
    // This is the position of the hut in the levels below, and the two must change together.
    static constexpr Vector3 Home{10, 0, 0};

    /// The cleaner carries five pieces.
    void Start(int binCapacity) {
        StartGame(fmt::format(R"({{"children": [
            {{"name": "Hut", "template": "templates/workers/cleaner_hut", "position": [10, 0, 0],
              "with": {{"guid": "11111111111111111111111111111111", "cost": 0}}}},
            {{"name": "Bin", "template": "templates/stations/trash_bin_building", "position": [18, 0, 0],
              "with": {{"guid": "22222222222222222222222222222222", "cost": 0, "capacity": {}}}}},
            {{"name": "Recycle", "template": "templates/stations/recycle_point", "position": [18, 0, -10],
              "with": {{"guid": "33333333333333333333333333333333"}}}}]}})",
                              binCapacity));
        cleaner = InLevel<CleanerAI>("Hut");
        bin = InLevel<TrashBinInteractable>("Bin");
        // An ASSERT here leaves only Start, so the calling test goes on even if the cleaner never
        // becomes idle.
        ASSERT_TRUE(RunUntil([&] { return cleaner->State() == State::Idle; }, 2));
    }

    static Ref<ItemObject> DropLitter(Vector3 position) {
        const Ref<ItemObject> litter = DropItem("LitterCan", position);
        // The cleaner finds its work in the level's list, so a piece that is merely dropped would
        // not be noticed.
        Level().AddTrash(litter);
        return litter;
    }

    static int PiecesPaidFor() { return InLevel<MoneyStack>("Recycle")->Count(); }
    bool IsHome() const { return Distance(cleaner->GetTransform().Position(), Home) < 0.5f; }

    Ref<CleanerAI> cleaner;
    Ref<TrashBinInteractable> bin;
};

TEST_F(CleanerTest, TurnsLitterIntoABagAndCoinsAndGoesHome) {
    Start(5);
    for (int i = 0; i < 5; ++i) {
        // Five pieces at x 8 to 16 fill both the cleaner's pile and the bin of 5, which is what
        // produces a bag.
        DropLitter(Vector3(8 + 2 * i, 0, -4));
    }
    ASSERT_TRUE(RunUntil([&] { return cleaner->HasTrashBag(); }));
    ASSERT_TRUE(RunUntil([&] { return PiecesPaidFor() == 5 && IsHome(); }));
    EXPECT_FALSE(cleaner->HasTrashBag());
}

TEST_F(CleanerTest, ItsBroomGlintsAtEachPieceItSweepsUp) {
    Start(5);
    const Ref<Renderer> broom = cleaner->Owner().FindInChildren<ToolFX>()->Owner().Find<Renderer>();
    // The glint is the alpha of the overlay colour on the broom's own material, 0 when there is
    // none.
    const auto glint = [&] { return broom->OwnMaterials().front()->GetColor(ShaderHash::OverlayColor).a; };
    EXPECT_EQ(glint(), 0.0f);

    RunFor(1);
    EXPECT_EQ(glint(), 0.0f);
    DropLitter(Vector3(12, 0, -4));
    ASSERT_TRUE(RunUntil([&] { return glint() > 0.5f; }));
    EXPECT_EQ(PileOf(*cleaner).Count(), 1);
    RunFor(0.5f);
    EXPECT_EQ(glint(), 0.0f);
}

TEST_F(CleanerTest, RecyclesWhatAFullBinCannotTakeAndComesBackForTheBag) {
    Start(3);
    Fill(PileOf(*cleaner), "LitterCan", 5);
    // The bin takes 3 of the 5 pieces, and the 2 left over are paid for first. The bag with the
    // other 3 brings the total to 5.
    ASSERT_TRUE(RunUntil([&] { return PiecesPaidFor() == 2; }));
    EXPECT_TRUE(bin->IsFull());
    EXPECT_TRUE(RunUntil([&] { return PiecesPaidFor() == 5; }));
}

TEST_F(CleanerTest, WithAFullPileKeepsTryingAFullBinButNotForEver) {
    Start(2);
    Fill(PileOf(*cleaner), "LitterCan", 5);
    ASSERT_TRUE(RunUntil([&] { return bin->IsFull(); }));
    // The bin took 2 and left 3, so 2 more make the pile full again. With room in its pile the
    // cleaner would recycle sooner.
    Fill(PileOf(*cleaner), "LitterCan", 2);
    EXPECT_FALSE(RunUntil([&] { return cleaner->State() == State::RecycleTrash; }, 55));
    // The 5 pieces in the pile and the 2 in the bin make 7.
    EXPECT_TRUE(RunUntil([&] { return PiecesPaidFor() == 7; }, 40));
}

TEST_F(CleanerTest, StartsWorkAtFullSizeOnceItsHutIsPaidFor) {
    StartGame(R"({"children": [{"name": "Hut", "template": "templates/workers/cleaner_hut", "position": [10, 0, 0],
        "with": {"guid": "11111111111111111111111111111111", "cost": 5}}]})");
    cleaner = InLevel<CleanerAI>("Hut");
    DropLitter({14, 0, -5});
    RunFor(1.0f);
    // The hut is not paid for, so the litter stays in the list.
    EXPECT_EQ(Level().Trashs().size(), 1u);

    GiveMoney(5);
    WarpPlayer(Home);
    ASSERT_TRUE(RunUntil([&] { return PileOf(*cleaner).Count() == 1 && IsHome(); }, 15));
    // World scale includes the scale of the parents, so a piece carried by a cleaner that is still
    // shrunk would not measure one.
    EXPECT_TRUE(Approximately(PileOf(*cleaner).LastItemObject()->GetTransform().WorldScale(), Vectors::One));
}

TEST_F(CleanerTest, IsServedWhereItAlreadyStands) {
    Start(10);
    cleaner->SetEnabled(false);
    cleaner->NPCCharacter()->GetNavigator().WarpTo({16.7f, 0, 0}, IdentityRotation, true);
    Step(3);
    // The cleaner is already in the trigger when the litter arrives, so the bin cannot rely on the
    // moment of entry.
    Fill(PileOf(*cleaner), "LitterCan", 2);
    Step(3);
    EXPECT_EQ(bin->ItemsCount(), 2);

    cleaner->NPCCharacter()->GetNavigator().WarpTo({18, 0, -8.4f}, IdentityRotation, true);
    Step(3);
    Fill(PileOf(*cleaner), "LitterCan", 2);
    RunFor(1.0f);
    // The recycle point pays nothing while the cleaner merely stands there. The state set next is
    // what lets it throw.
    EXPECT_EQ(PiecesPaidFor(), 0);
    cleaner->SetState(State::RecycleTrash);
    RunFor(1.0f);
    EXPECT_EQ(PiecesPaidFor(), 2);
}

TEST_F(CleanerTest, GivesUpLitterThatIsOutOfReachOrGone) {
    Start(10);
    const auto aloft = DropLitter({10, 6, -2});
    const auto gone = DropLitter({10, 0, -12});
    DropLitter({10, 0, -20});
    // A piece that the cleaner claims leaves the list. One left of three means that two have been
    // claimed, and the next line removes one of those.
    ASSERT_TRUE(RunUntil([&] { return Level().Trashs().size() == 1; }, 5));
    gone->Unspawn();

    ASSERT_TRUE(RunUntil([&] { return PileOf(*cleaner).Count() == 1; }, 15));
    EXPECT_TRUE(Level().Trashs().empty());
    cleaner->SetEnabled(false);
    RunFor(30.0f);
    // The piece in the air has come back to the list, while the one that was unspawned has not.
    EXPECT_THAT(Level().Trashs(), testing::ElementsAre(aloft));
}

TEST_F(CleanerTest, LetsGoOfLitterThatThePlayerTakesOrWhenItIsDisabled) {
    Start(10);
    const auto litter = DropLitter({-10, 0, -10});
    ASSERT_TRUE(RunUntil([&] { return cleaner->State() == State::CollectTrash; }, 1));
    cleaner->SetEnabled(false);
    // Disabling the cleaner in the middle of its errand returns the claimed piece to the list.
    EXPECT_THAT(Level().Trashs(), testing::ElementsAre(litter));

    cleaner->SetEnabled(true);
    RunFor(0.5f);
    WarpPlayer({-10, 0, -10});
    Step(3);
    // The player took the piece first, so the cleaner drops the errand and does not walk to an
    // empty spot.
    EXPECT_EQ(cleaner->State(), State::Idle);
    EXPECT_TRUE(Level().Trashs().empty());
}

}  // namespace
}  // namespace switchback
