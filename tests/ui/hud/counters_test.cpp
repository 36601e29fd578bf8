/*
 * Checks the counters of the heads-up display: money, experience and the list of items. They
 * animate towards their values, so most tests change a value again while an earlier animation
 * still runs and check what is shown in between and at the end. Money and experience use the
 * display of the running game, while the item tests make a fresh list from its template.
 */
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/progress_bar.h"
#include "game/levels/normal_level_data.h"
#include "ui/hud/ui_currency.h"
#include "ui/hud/ui_exp_bar.h"
#include "ui/hud/ui_item.h"
#include "ui/hud/ui_items.h"
#include "ui/hud/ui_level_up.h"
#include "ui/interface_fixture.h"

namespace switchback {
namespace {

class CountersTest : public InterfaceTest {
protected:
    static std::string MoneyText() { return TextOf("HUD/Safe/Left/Money/Count"); }
    static std::string ExpText() { return TextOf("HUD/Safe/Left/Experience/Points"); }
    static std::string LevelText() { return TextOf("HUD/Safe/Left/Experience/Badge/Level"); }
    static Ref<ItemData> Coin() { return Level().Data()->MoneyData(); }

    static Ref<UIItems> MakeItemList() {
        const auto original = Content::LoadTemplate("templates/ui/hud/items");
        return MakeCopy(original, {.parent = UI().ScreenSpaceTransform()})->Find<UIItems>();
    }
};

TEST_F(CountersTest, MoneyCountsToItsLimitUnlessAnInstantRefreshCutsIn) {
    UICurrency& money = *UI().HUD()->TryGetCurrency(*Coin());
    money.Refresh(1234567, false);
    RunFor(1.1f);
    // The text stops at the largest amount it can show, though the value given is higher.
    EXPECT_EQ(MoneyText(), "999 999");

    money.Refresh(0, false);
    RunFor(0.5f);
    money.Refresh(50, true);
    // Outlasts the interrupted count towards 0, which must not write over the instant 50.
    RunFor(1);
    EXPECT_EQ(MoneyText(), "50");
}

TEST_F(CountersTest, ExperienceClimbsWithOneShowForEachLevel) {
    UIExpBar& bar = *UI().HUD()->ExpBar();
    RunFor(0.2f);
    EXPECT_FALSE(bar.Owner().IsActiveSelf());
    bar.Refresh(150, true);
    ASSERT_TRUE(RunUntil([] { return ExpText() == "150/300"; }));
    EXPECT_TRUE(bar.Owner().IsActiveSelf());

    // The limits are totals, not amounts per level: 300 ends the first level and 600 the second.
    // So 700 passes both and ends at level 3 with a full bar.
    bar.Refresh(700, true);
    ASSERT_TRUE(RunUntil([] { return ExpText().ends_with("/600"); }));
    EXPECT_EQ(LevelText(), "2");
    ASSERT_TRUE(RunUntil([] { return ExpText() == "MAX"; }));
    Step();
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(bar.Owner().FindInChildren<ProgressBar>()->Value(), 1);
    EXPECT_TRUE(Scene::FindAll<UILevelUp>().empty());
}

// 400 lies in the second level, which begins at 300. An animated change to 20 cannot go below that
// start, so the bar stops at "300/600". An instant refresh to 150 does return to the first level.
TEST_F(CountersTest, AClimbToBelowTheLevelEndsOnAnEmptyBar) {
    UIExpBar& bar = *UI().HUD()->ExpBar();
    RunFor(0.2f);
    bar.Refresh(400, false);
    bar.Refresh(20, true);
    RunFor(0.5f);
    EXPECT_EQ(ExpText(), "300/600");
    bar.Refresh(150, false);
    EXPECT_EQ(ExpText(), "150/300");
}

TEST_F(CountersTest, AnItemCountIsRedirectedRatherThanRestarted) {
    const Ref<UIItem> item = MakeItemList()->RegisterShow(Coin());
    item->SetCount(1);
    // The first count appears at once; later ones are animated.
    EXPECT_EQ(item->DisplayedCount(), 1);
    item->SetCount(100);
    RunFor(0.5f);
    item->SetCount(20);
    RunFor(1);
    EXPECT_TRUE(item->IsAnimationRunning());
    RunFor(0.6f);
    EXPECT_EQ(item->DisplayedCount(), 20);
    // Negative counts are raised to 0.
    item->SetCountInstant(-5);
    EXPECT_EQ(item->Count(), 0);
}

TEST_F(CountersTest, AnItemKeepsItsKindAndIconWhenGivenNone) {
    const Ref<UIItem> item = MakeItemList()->RegisterShow(Coin());
    const auto icon = item->IconTransform()->Owner().Find<Image>();
    EXPECT_EQ(icon->GetSprite(), Coin()->Icon());

    item->SetData(nullptr);
    EXPECT_EQ(item->Data(), Coin());
    EXPECT_EQ(icon->GetSprite(), Coin()->Icon());
}

TEST_F(CountersTest, AnItemShakesOnceHoweverOftenItIsAskedAndEndsWhereItStood) {
    const Ref<UIItem> item = MakeItemList()->RegisterShow(Coin());
    const Ref<RectTransform> rect = item->Owner().Find<RectTransform>();
    RunFor(0.5f);
    const float restX = rect->AnchoredPosition().x;

    item->StartRoutine(item->NotEnoughItemsAnim());
    ASSERT_TRUE(RunUntil([&] { return rect->AnchoredPosition().x < restX - 9; }, 0.6f));
    // A second shake ends at once while the first is running. Otherwise it would take a shifted
    // position as the place of rest.
    EXPECT_FALSE(item->StartRoutine(item->NotEnoughItemsAnim()).IsRunning());
    RunFor(0.3f);
    // The comparison is exact because any remainder would add up over repeated shakes.
    EXPECT_EQ(rect->AnchoredPosition().x, restX);
    EXPECT_TRUE(item->StartRoutine(item->NotEnoughItemsAnim()).IsRunning());
}

TEST_F(CountersTest, ItemCountersStayWhileWantedAndLeaveAfterACalmSecond) {
    const Ref<UIItems> items = MakeItemList();
    items->Remove(Coin(), 1);
    EXPECT_TRUE(HasLogged("No item ITEM.Money to be removed"));
    items->Add(Coin(), 3);
    items->Add(Coin(), 5);
    const Ref<UIItem> item = items->Get(Coin());
    // Before the first frame the second amount replaces the first, giving 5 and not 8. After a
    // step amounts add up: 5 + 10 = 15.
    EXPECT_EQ(item->Count(), 5);
    EXPECT_FALSE(item->Owner().IsActiveSelf());

    Step();
    items->Add(Coin(), 10);
    // This request holds the counter on the screen through the 3 seconds below. Once it is
    // withdrawn, the counter is still there after 1.1 seconds and gone by 1.4.
    items->RegisterShow(Coin());
    EXPECT_EQ(item->DisplayedCount(), 15);
    RunFor(3);
    items->UnregisterShow(Coin());
    RunFor(1.1f);
    EXPECT_TRUE(item->Owner().IsActiveSelf());
    RunFor(0.3f);
    EXPECT_FALSE(item->Owner().IsActiveSelf());

    items->Clear();
    Step();
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace switchback
