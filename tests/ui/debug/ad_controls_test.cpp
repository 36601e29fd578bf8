/*
 * Taps the ad button and the ad test screen of the debug panel while the simulated device is
 * online or offline. The button's three callbacks append to one list, so a test checks both which
 * reports came and in what order. Ads are ended by the fixture, which waits for the close button
 * and taps it.
 */
#include "services/ads/ui_ad_button.h"
#include "ui/debug/debug_fixture.h"

namespace switchback {
namespace {

using testing::ElementsAre;

class AdControlsTest : public DebugBuildTest {
protected:
    void SetUp() override {
        DebugBuildTest::SetUp();
        _button = OnCard("Ads/AdButton")->Find<UIAdButton>();
        _button->OnClick = [this] { _calls.emplace_back("click"); };
        _button->OnAdSuccess = [this] { _calls.emplace_back("success"); };
        _button->OnAdFailed = [this] { _calls.emplace_back("failure"); };
    }

    static void GoOffline() { CurrentDevice().reachability = Reachability::NotReachable; }
    static std::string Badge() {
        // An empty string stands for a hidden badge.
        const Ref<SceneObject> badge = OnCard("Ads/AdButton/Badge");
        return badge->IsActiveSelf() ? badge->FindInChildren<TextLabel>()->Text() : "";
    }

    Ref<UIAdButton> _button;
    std::vector<std::string> _calls;
};

TEST_F(AdControlsTest, TheButtonReportsSuccessOnceItsVideoIsOver) {
    Tap(_button->Owner());
    RunFor(4.0f);
    // The video is still up after 4 seconds. Success is reported when the ad is closed, not when
    // it starts.
    EXPECT_THAT(_calls, ElementsAre("click"));
    SitThroughAd();
    EXPECT_THAT(_calls, ElementsAre("click", "success"));
}

TEST_F(AdControlsTest, DisabledDuringItsVideoTheButtonReportsNothing) {
    Tap(_button->Owner());
    _button->SetEnabled(false);
    SitThroughAd();
    Tap(_button->Owner());
    EXPECT_THAT(_calls, ElementsAre("click"));
}

TEST_F(AdControlsTest, OfflineTheButtonFailsUntilItNoticesAndThenSaysWhyItIsOff) {
    // Refreshing while still online leaves the button pressable just after the connection drops,
    // so the tap gets through and the ad itself fails.
    _button->Refresh();
    GoOffline();
    Tap(_button->Owner());
    EXPECT_THAT(_calls, ElementsAre("click", "failure"));

    RunFor(0.5f);
    EXPECT_FALSE(CanPress(_button->Owner()));
    EXPECT_EQ(Badge(), "No internet");

    // The badge explains a missing network only while the button is otherwise allowed to be
    // pressed.
    _button->SetIsInteractable(false);
    EXPECT_EQ(Badge(), "");
    _button->SetIsInteractable(true);
    // Disabling the component gives the plain button back and takes its badge away, though the
    // device is still offline.
    _button->SetEnabled(false);
    EXPECT_TRUE(CanPress(_button->Owner()));
    EXPECT_EQ(Badge(), "");
}

TEST_F(AdControlsTest, TheTestScreenOffersAdsAfterARefreshAndLogsHowTheyWent) {
    Tap(OnCard("Ads/OpenTest"));
    Step();
    const Ref<SceneObject> video = InPanel("AdsTest/Panel/RewardedVideo");
    EXPECT_FALSE(CanPress(video));

    Tap(InPanel("AdsTest/Panel/Refresh"));
    EXPECT_THAT(InPanel("AdsTest/Panel/Status/Text")->Find<TextLabel>()->Text(),
                testing::HasSubstr("Initialized: True"));
    Tap(video);
    SitThroughAd();
    EXPECT_TRUE(HasLogged("RewardedVideo shown correctly"));

    // The screen keeps what it last read: the interstitial still accepts a tap and logs an error,
    // and after the next refresh the video button is off.
    GoOffline();
    Tap(InPanel("AdsTest/Panel/Interstitial"));
    EXPECT_TRUE(HasLogged("Interstitial shown with errors"));
    Tap(InPanel("AdsTest/Panel/Refresh"));
    EXPECT_FALSE(CanPress(video));

    Tap(InPanel("AdsTest/Panel/Close"));
    EXPECT_FALSE(InPanel("AdsTest")->IsActiveSelf());
}

}  // namespace
}  // namespace switchback
