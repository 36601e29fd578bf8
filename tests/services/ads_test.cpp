/*
 * Plays the game on the simulated device and checks when full-screen ads appear, how they change
 * the cooldown and how each kind of request ends. Requests that should obey the pacing go through
 * Interstitials, while Ads is called directly where pacing must stay out of it. Interstitials need
 * remote values that are in place before the game starts, so a test picks its ground by calling
 * StartWithInterstitials or the plain StartGame.
 */
#include "services/ads/ads.h"

#include "engine/widgets/controls/button.h"
#include "game/profile/game_profile.h"
#include "services/ads/banners.h"
#include "services/ads/interstitials.h"
#include "support/game_test.h"
#include "support/touches.h"
#include "ui/popups/ui_fake_ad.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

class AdsPacingTest : public GameTest {
protected:
    void StartWithInterstitials() {
        // The shipped file is copied to a second path before its own path is taken over. In the
        // other order the copy would hold the override, which would then name itself as its
        // template.
        Content::Provide("templates/managers/shipped_services.json", Content::Read("templates/managers/services.json"));
        Content::Provide("templates/managers/services.json", R"({"template": "templates/managers/shipped_services",
            "overrides": {"RemoteConfig": {"DummyRemoteConfig": {"_testConfig": [
                {"Key": "interstitial_enabled", "Value": "true"},
                {"Key": "intersititial_cooldown_after_sessionstart", "Value": "5"}]}}}})");
        StartGame();
        RunFor(1);
    }

    void WatchToTheEnd() {
        const Ref<UIFakeAd> screen = GameUI::Instance().FakeAd();
        // The button is looked up again on each frame until the screen offers it. A failed ASSERT
        // leaves this helper alone, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return screen->Owner().FindInChildren<Button>().IsAlive(); }));
        Tap(screen->Owner().FindInChildren<Button>()->Owner());
        ASSERT_TRUE(RunUntil([] { return !Ads::Instance().IsFullScreenAdShowing(); }));
    }

    static Interstitials& Pacing() { return *Game::Instance().Interstitials(); }
};

TEST_F(AdsPacingTest, HidingAMarkedObjectForcesAnAdPastTheCooldown) {
    StartWithInterstitials();
    // No frame is stepped before the check, so the ad must open during SetActive itself.
    Build(R"({"TrySowInterstitialsOnDisable": {"_id": "Menu"}})")->SetActive(false);
    EXPECT_TRUE(Ads::Instance().IsFullScreenAdShowing());
}

TEST_F(AdsPacingTest, NothingIsShownUnlessSwitchedOnRemotely) {
    StartGame();
    RunFor(1);
    // The request is forced, so the cooldown cannot be what holds it back.
    Pacing().TryShow("Test", true);
    EXPECT_FALSE(Ads::Instance().IsFullScreenAdShowing());
}

TEST_F(AdsPacingTest, AnInterstitialWaitsForTheCooldownAndTheGameIsSavedFirst) {
    StartWithInterstitials();
    Pacing().TryShow("Test");
    EXPECT_FALSE(Ads::Instance().IsFullScreenAdShowing() || GameProfile::FileExists());

    RunFor(5);
    Pacing().TryShow("Test");
    EXPECT_TRUE(Ads::Instance().IsFullScreenAdShowing() && GameProfile::FileExists());
    WatchToTheEnd();
    EXPECT_NEAR(Pacing().Cooldown(), 160, 0.5f);

    const Task<bool> video = Ads::Instance().ShowRewardedVideo("Test");
    WatchToTheEnd();
    EXPECT_TRUE(video.Result());
    Pacing().TryShow("Test", true);
    WatchToTheEnd();
    EXPECT_NEAR(Pacing().Cooldown(), 600, 1);
}

TEST_F(AdsPacingTest, TwoRequestsShareOneScreenWhichCountsAsShowingAsItOpens) {
    StartGame();
    bool wasShowing = false;
    // Sampled inside the event, because a check made after ShowInterstitial returns would not tell
    // whether the ad already counted while its screen was opening.
    GameUI::Instance().FakeAd()->Shown().Subscribe(Pacing(),
                                                   [&] { wasShowing = Ads::Instance().IsFullScreenAdShowing(); });
    const Task<bool> first = Ads::Instance().ShowInterstitial("Test");
    const Task<bool> second = Ads::Instance().ShowInterstitial("Test");
    EXPECT_TRUE(wasShowing);

    // One tap has to complete both tasks.
    WatchToTheEnd();
    EXPECT_TRUE(first.Result() && second.Result());
}

TEST_F(AdsPacingTest, WithoutANetworkNothingIsShownOrSaved) {
    StartWithInterstitials();
    // The network goes after the start, when the remote values are already in, so reachability
    // alone can stop the forced request.
    CurrentDevice().reachability = Reachability::NotReachable;
    Pacing().TryShow("Test", true);
    EXPECT_FALSE(Ads::Instance().ShowRewardedVideo("Test").Result());
    EXPECT_FALSE(Ads::Instance().IsFullScreenAdShowing() || GameProfile::FileExists());
}

TEST_F(AdsPacingTest, ABannerIsHiddenAgainAtOnce) {
    StartGame();
    const Task<bool> banner = Ads::Instance().ShowBanner();
    // 0.15 seconds is 9 frames, by which time the hiding must be in the log.
    RunFor(0.15f);
    EXPECT_TRUE(HasLogged("Hiding Banner..."));
    RunFor(3);
    EXPECT_TRUE(banner.Result());
    EXPECT_FALSE(Ads::Instance().IsBannerAdLoadingOrShowing());
}

}  // namespace
}  // namespace switchback
