/*
 * Checks how the player's money turns into opened tiles, buildings and upgrade ranks, and how that
 * progress survives a restart. Many tests share one level in which the hut needs the tile, so
 * those about the hut open the tile first, then give money and stand the player on the hut's
 * spending area. What was paid is read from the change in Money() or from the area's own count.
 * The remaining tests build a level of their own or test the grid and payment arithmetic directly.
 */
#include "game/levels/map_builder.h"
#include "game/profile/game_profile.h"
#include "presentation/camera/game_camera.h"
#include "support/game_test.h"
#include "support/touches.h"
#include "ui/world/ui_terraformable.h"
#include "world/economy/building.h"
#include "world/economy/hidden_by_terraformable.h"
#include "world/economy/payment.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/unlock_terraformable_animation.h"
#include "world/economy/upgrade_interactable.h"
#include "world/hikers/hiker_ai.h"
#include "world/hikers/hiker_spawner.h"

namespace switchback {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Tile = TerraformableInteractable;

// StandOn sends the player here between visits, away from the tile, the hut and the upgrade zone.
constexpr Vector3 Outside{0, 0, -10};

TEST(TileGridTest, ColumnsCountWorldUnitsAndHalvesGoToTheEvenNeighbour) {
    // The first coordinate is x rounded to a whole world unit, the second is z divided by 3.75 and
    // rounded. Halves go to the even neighbour: x 0.5 gives 0 but 1.5 gives 2, and z 1.875, half a
    // row, gives 0 while 5.625, a row and a half, gives 2.
    const std::pair<Vector3, Vector2Int> cases[] = {{{4.3301272f, 0, 0}, {4, 0}},     {{8.6602544f, 0, 0}, {9, 0}},
                                                    {{2.1650636f, 0, 3.75f}, {2, 1}}, {{0, 0, -3.75f}, {0, -1}},
                                                    {{0.5f, 0, 1.875f}, {0, 0}},      {{1.5f, 0, 5.625f}, {2, 2}}};
    for (const auto& [position, coordinates] : cases) {
        EXPECT_EQ(Tile::GetCoordinates(position), coordinates) << position.x << ", " << position.z;
    }
    // Snapping concerns x and z alone: z 3.9 goes to the row at 3.75, while the height of 1 comes
    // back as it went in.
    EXPECT_EQ(Tile::GetClosestTilePos({0.3f, 1, 3.9f}), Vector3(2.1650636f, 1, 3.75f));
    EXPECT_EQ(Tile::GetClosestTilePos({4.4f, 0, 3.75f}), Vector3(4.3301272f, 0, 3.75f));
}

/// A tile of 400 with two hidden props, and a hut of 100 that needs it.
class EconomyTest : public GameTest {
protected:
    // The argument is spliced into the hut's JSON between two fields, so it must be empty or hold
    // whole fields that end in a comma.
    void Start(const std::string& hutChanges = "") {
        StartGame(R"({"overrides": {"Static": {"children": [
            {"template": "templates/tiles/tile", "id": "tile", "position": [0, 0, 7.5], "with": {"cost": 400}},
            {"name": "Near", "id": "near", "position": [0, 0, 7.5], "scale": 2, "HiddenByTerraformable": {}},
            {"name": "Far", "position": [9, 0, 9], "HiddenByTerraformable": {"_terraformable": "#tile"}},
            {"template": "templates/economy/building", "name": "Hut", "position": [10, 0, 0], )" +
                  hutChanges + R"(
             "with": {"guid": "00000000-0000-0000-0000-000000000001", "needs": "#tile"}},
            {"template": "templates/economy/upgrade_zone", "position": [-10, 0, 0],
             "with": {"ranks": [{"MoneyCost": 20}, {"MoneyCost": 30}]}}
        ]}}})");
    }

    static Tile& TheTile() { return *InLevel<Tile>(); }
    static SpendAreaInteractable& Area() { return *InLevel<SpendAreaInteractable>(); }
    static bool IsHutStanding() { return InLevel<Transform>("Static/Hut/Built")->Owner().IsActiveSelf(); }

    // The steps spent outside let an earlier visit end, so a player who already stands on the
    // thing enters it anew. With 0 seconds the caller does the waiting, usually for a condition of
    // its own.
    void StandOn(const Component& thing, float seconds) {
        WarpPlayer(Outside);
        Step(3);
        WarpPlayer(thing.GetTransform().Position());
        RunFor(seconds);
    }
};

TEST_F(EconomyTest, APartlyPaidTileKeepsItsDebtAcrossARestart) {
    Start();
    GiveMoney(50);
    StandOn(TheTile(), 3);
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(InLevel<UITerraformable>()->Enabled());

    SaveAndRestartGame();
    // All 50 coins went towards the price of 400, and the remaining 350 must come back from the
    // save.
    EXPECT_EQ(TheTile().RequiredMoneyLeft(), 350);
    EXPECT_TRUE(InLevel<Transform>("Static/Tile/Cover")->Owner().IsActiveSelf());
}

TEST_F(EconomyTest, APaidTileLosesItsCoverRevealsItsPropsInTurnAndOpensWhatNeedsIt) {
    Start();
    // Inactive objects are included so that a prop is found even if hiding has switched it off.
    const auto props = Level().Owner().FindAllInChildren<HiddenByTerraformable>(Inactive::Include);
    // Near names no tile but shares the tile's position, while Far names the tile by its id; both
    // ways of belonging to it must hide the prop.
    ASSERT_TRUE(props.at(0)->IsHidden() && props.at(1)->IsHidden());
    EXPECT_EQ(props[0]->GetTransform().Parent(), MapBuilder::Current()->HiddenByTerraformablesTransform());
    EXPECT_FALSE(Area().Owner().IsActiveSelf());

    GiveMoney(1000);
    StandOn(TheTile(), 0);
    ASSERT_TRUE(RunUntil([] { return TheTile().IsUnlocked(); }));
    EXPECT_EQ(Money(), 600);
    EXPECT_TRUE(Area().Owner().IsActiveSelf());

    // After 0.9 seconds Near is back and Far is still hidden, which shows that the props appear in
    // sequence and not together.
    RunFor(0.9f);
    EXPECT_TRUE(!props[0]->IsHidden() && props[1]->IsHidden());
    RunFor(2);
    // Near was built at scale 2, so its reveal has to end at that size and not at 1.
    EXPECT_EQ(props[0]->GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(InLevel<Transform>("Static/Tile/Cover")->ChildCount(), 0);
    EXPECT_FALSE(HasLogged("Try show Interstitial"));
    // The log line must be absent 2.9 seconds after the unlock and present by 10.4 seconds.
    RunFor(7.5f);
    EXPECT_TRUE(HasLogged("Try show Interstitial"));
}

TEST_F(EconomyTest, ATileShowsItsPriceAndTakesMoneyOnlyOnceItsPrerequisiteIsOpen) {
    StartGame(R"({"children": [
        {"template": "templates/tiles/tile", "id": "first", "position": [0, 0, 15], "with": {"cost": 5}},
        {"template": "templates/tiles/tile", "name": "Second", "with": {"cost": 400, "needs": "#first"}}]})");
    GiveMoney(10);
    StandOn(*InLevel<Tile>("Second"), 1);
    EXPECT_FALSE(InLevel<UITerraformable>("Second")->Enabled());
    EXPECT_TRUE(InLevel<Transform>("Second/Cover")->Owner().IsActiveSelf());
    EXPECT_EQ(Money(), 10);

    // The player has not left the second tile, so opening its prerequisite must start the payment
    // without a new entry.
    TheTile().PlayUnlock(false, false);
    RunFor(1);
    EXPECT_TRUE(InLevel<UITerraformable>("Second")->Enabled());
    EXPECT_EQ(Money(), 0);
}

TEST_F(EconomyTest, ASwimmerPaysForATileOnlyOnceOutOfTheWater) {
    Start();
    const Ref<SceneObject> flood =
        Build(R"({"template": "templates/terrain/water", "position": [0, 1.5, 0], "scale": [60, 3, 60]})");
    GiveMoney(50);
    StandOn(TheTile(), 1);
    EXPECT_EQ(Money(), 50);

    // The player stays where it is, so payment has to begin by itself once the water is gone.
    Destroy(flood);
    RunFor(3);
    EXPECT_EQ(Money(), 0);
}

TEST_F(EconomyTest, EachKindOfCoverPieceGoesInItsOwnTime) {
    const std::pair<const char*, float> cases[] = {
        {"BlockSand", 0.6f}, {"Rock", 1.25f}, {"IceOrSnow", 1.25f}, {"Ground", 0.6f}, {"Vegetation", 0.6f}};
    for (const auto& [kind, seconds] : cases) {
        const Ref<SceneObject> piece =
            Build(fmt::format(R"({{"scale": 2, "UnlockTerraformableAnimation": {{"_animationType": "{}"}}}})", kind));
        piece->Find<UnlockTerraformableAnimation>()->PlayAnimation();
        // Each piece is checked 0.02 seconds before its time, when it must still exist but have
        // shrunk from 2 to below 0.7, and 0.1 seconds after it, when the Ref must be empty. For
        // Rock that is at 1.23 and 1.35 seconds.
        RunFor(seconds - 0.02f);
        ASSERT_TRUE(piece) << kind;
        EXPECT_LT(piece->GetTransform().LocalScale().y, 0.7f) << kind;
        RunFor(0.12f);
        EXPECT_FALSE(piece) << kind;
    }
}

TEST_F(EconomyTest, NoMoneyMovesWhileAFingerIsOnTheJoystick) {
    Start();
    // The hut's area is inactive until the tile it needs is open, so without this there would be
    // nothing to pay into.
    TheTile().PlayUnlock(false, false);
    GiveMoney(100);
    StandOn(Area(), 0.5f);
    PressAt({270, 300});
    const int paid = Area().MoneySpent();
    // The finger must come down in the middle of the payment: some of the price is paid, but far
    // from all of it, so a stop can be told from a finished purchase.
    EXPECT_THAT(paid, testing::AllOf(testing::Gt(3), testing::Lt(15)));

    RunFor(1);
    EXPECT_EQ(Area().MoneySpent(), paid);
    // Lifting the finger is enough to resume, as the player is still on the area; the rest of the
    // 100 is then paid.
    LiftFinger();
    RunFor(5);
    EXPECT_TRUE(IsHutStanding());
    EXPECT_EQ(Money(), 0);
}

TEST_F(EconomyTest, StepsGrowFromATwoHundredthToAFiftiethAndNeverPassTheLimit) {
    using testing::AllOf, testing::Ge, testing::Le;
    PaymentSteps steps(10000);
    // A two-hundredth of 10000 is 50, and the range allows a fifth either way. After thirty calls
    // of Grow the step is around a fiftieth, 200, with the same tolerance.
    EXPECT_THAT(steps.Draw(10000), AllOf(Ge(40), Le(60)));
    for (int tick = 0; tick < 30; ++tick) {
        steps.Grow();
    }
    EXPECT_THAT(steps.Draw(10000), AllOf(Ge(160), Le(240)));
    // A draw is capped by the amount passed in, so the last one takes the 7 that are left and an
    // empty purse gives 0.
    EXPECT_EQ(steps.Draw(7), 7);
    EXPECT_EQ(steps.Draw(0), 0);
    // A two-hundredth of 3 is less than one coin, so the step has to be at least 1 or a cheap
    // price could never be paid.
    EXPECT_EQ(PaymentSteps(3).Draw(3), 1);
}

TEST_F(EconomyTest, AnAreasLabelReturnsToItsSizeHoweverShortTheVisit) {
    Start();
    TheTile().PlayUnlock(false, false);
    GiveMoney(100);
    const Ref<Transform> label = InLevel<Transform>("Static/Hut/SpendArea/Marking");
    // The first visit is too short for the label to finish growing. The second must still end at
    // exactly MaxUIScale, and leaving must bring back 1, whatever size the label had when it was
    // interrupted.
    StandOn(Area(), 0.05f);
    StandOn(Area(), 0.5f);
    EXPECT_NEAR(label->LocalScale().x, SpendAreaInteractable::MaxUIScale, 1e-4f);
    WarpPlayer(Outside);
    RunFor(0.5f);
    EXPECT_NEAR(label->LocalScale().x, 1, 1e-4f);
}

TEST_F(EconomyTest, ABuildingThatWasAskedWhileInactiveStillFindsItsArea) {
    Start(R"("active": false,)");
    // The refresh comes before the hut has ever been active; whatever the building works out then
    // must not keep it from finding its area later.
    Level().RefreshUnlockables();
    InLevel<Building>()->Owner().SetActive(true);
    Step(2);
    TheTile().PlayUnlock(false, false);
    GiveMoney(100);
    StandOn(Area(), 5);
    EXPECT_TRUE(IsHutStanding());
}

TEST_F(EconomyTest, AnAreaCompletesOnceAndAPendingShrinkNeverHidesItsBuilding) {
    Start();
    TheTile().PlayUnlock(false, false);
    int completions = 0;
    Area().OnSpendComplete.Subscribe(Level(), [&] { ++completions; });
    GiveMoney(150);
    StandOn(Area(), 0);
    // Refreshing on every check makes a refresh fall right around the moment of completion, while
    // the area's shrinking may still be pending.
    ASSERT_TRUE(RunUntil([] {
        Level().RefreshUnlockables();
        return Area().IsUnlocked();
    }));
    // Restarting the interactions of a finished area must neither complete it again nor charge
    // again: 150 less one price of 100 leaves 50.
    Area().RestartInteractions();
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Money(), 50);
    EXPECT_TRUE(IsHutStanding());

    SaveAndRestartGame();
    RunFor(1);
    EXPECT_TRUE(IsHutStanding());
    EXPECT_FALSE(Area().Owner().IsActiveSelf());
}

TEST_F(EconomyTest, ALevelGateTakesNoMoneyAndCallsTheCameraWhenItOpens) {
    Start(R"("UnlockableDependant": {"_requiredLevel": 1},)");
    TheTile().PlayUnlock(false, false);
    GiveMoney(100);
    StandOn(Area(), 1);
    EXPECT_EQ(Money(), 100);

    Level().AddExpPoints(10, Outside);
    // No frame runs after the points are added, so the pan has to start within that call.
    EXPECT_TRUE(GameCamera::Instance().IsPlayingPan());
    StandOn(Area(), 5);
    EXPECT_TRUE(IsHutStanding());
}

TEST_F(EconomyTest, EachRankWaitsForItsExperienceLevel) {
    Start();
    const Ref<UpgradeInteractable> zone = InLevel<UpgradeInteractable>();
    // The negative rank has to be read as 0 while the 5 already paid still count. The first rank
    // costs 20, so 15 more are taken and 100 becomes 85.
    zone->LoadProfile(std::make_shared<UpgradeInteractable::GameProfile>(UpgradeInteractable::GameProfile{-3, 5}));
    GiveMoney(100);
    StandOn(*zone, 3);
    EXPECT_EQ(zone->Rank(), 1);
    EXPECT_EQ(Money(), 85);
    EXPECT_FALSE(zone->Owner().IsActiveSelf());

    // The second rank opens only now; its price of 30 takes the money from 85 to 55.
    Level().SetExpPoints(60);
    EXPECT_TRUE(zone->TryShowUpgradeZone());
    StandOn(*zone, 3);
    EXPECT_TRUE(zone->AtMaxRank());
    EXPECT_EQ(Money(), 55);
    EXPECT_FALSE(zone->TryShowUpgradeZone());
}

// The coin that completes a price buys the rank, so a save never holds as much as the price towards it, nor anything
// paid at the last rank, which has no price.
TEST_F(EconomyTest, AsMuchPaidTowardsARankAsItCostsIsReadAsNothingPaid) {
    Start();
    const Ref<UpgradeInteractable> zone = InLevel<UpgradeInteractable>();
    constexpr int TopRank = 2;
    const struct {
        int rank;
        int saved;
        int read;
        int price;
    } cases[] = {{0, 19, 19, 20}, {0, 20, 0, 20}, {0, std::numeric_limits<int>::max(), 0, 20}, {TopRank, 5, 0, 0}};
    for (const auto& [rank, saved, read, price] : cases) {
        // Only lines logged from here on are searched, so a warning from an earlier case cannot
        // satisfy this one.
        const std::size_t linesBefore = LogLines().size();
        zone->LoadProfile(
            std::make_shared<UpgradeInteractable::GameProfile>(UpgradeInteractable::GameProfile{rank, saved}));
        EXPECT_EQ(zone->MoneySpent(), read) << rank << ", " << saved;
        const auto warning =
            HasSubstr(fmt::format("The save holds MoneySpent {} for '{}', which cannot be above {}; it is "
                                  "read as 0.",
                                  saved, zone->Owner().Path(), std::max(price - 1, 0)));
        if (read == saved) {
            EXPECT_THAT(std::span(LogLines()).subspan(linesBefore), Not(Contains(warning))) << saved;
        } else {
            EXPECT_THAT(std::span(LogLines()).subspan(linesBefore), Contains(warning)) << rank << ", " << saved;
        }

        GiveMoney(100);
        const int before = Money();
        StandOn(*zone, 3);
        EXPECT_EQ(zone->Rank(), std::min(rank + 1, TopRank)) << rank << ", " << saved;
        // The player pays just what the accepted saving leaves open: 1 coin after 19 were saved,
        // the full 20 after a rejected value, and nothing at the top rank.
        EXPECT_EQ(before - Money(), price - read) << rank << ", " << saved;
    }
}

TEST_F(EconomyTest, RoughGroundSlowsAHikerUntilTheLastOfItIsGone) {
    const std::string rough = R"("layer": "CharacterTrigger", "TerraformableMovementTrigger": {},
                                 "BoxCollider": {"isTrigger": true, "size": 60})";
    StartGame(R"({"children": [{"name": "A", )" + rough + R"(}, {"name": "B", )" + rough + R"(},
        {"position": [5, 0, -25], "HikerSpawner": {"_spawnTransform": ".", "_exitTransform": "."}}]})");
    ASSERT_TRUE(RunUntil([] { return Scene::Find<HikerAI>().IsAlive(); }));
    const Ref<HikerAI> hiker = Scene::Find<HikerAI>();
    Step(3);

    // Both triggers cover the hiker, so it must stay slowed while B remains. One trigger is
    // destroyed and the other deactivated, and since no frame runs before either check, both ways
    // of going must take effect at once.
    DestroyNow(Level().Owner().FindChild("A"));
    EXPECT_EQ(hiker->StaminaConsumptionMultiplier(), 2);
    Level().Owner().FindChild("B")->SetActive(false);
    EXPECT_EQ(hiker->StaminaConsumptionMultiplier(), 1);
}

}  // namespace
}  // namespace switchback
