/*
 * Exercises the button, switch and delay button of the kit through taps, state changes and game
 * time. The button test is about which look wins when several states apply, the switch test about
 * when a change is felt as a vibration, and the last about a lock that begins anew with each
 * showing.
 */
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "support/screen_test.h"
#include "ui/kit/button_plus.h"
#include "ui/kit/toggle_plus.h"

namespace switchback {
namespace {

using ControlKitTest = ScreenTest;

// The device owns the vibrator, so the count is kept in the test by reference and must outlive its
// use there.
class CountingVibrator : public Vibrator {
public:
    explicit CountingVibrator(int& count) : _count(count) {}
    void Vibrate(float /*strength*/, float /*seconds*/) override { ++_count; }

private:
    int& _count;
};

TEST_F(ControlKitTest, AButtonComesBackToItsAuthoredLookFromAnyState) {
    Show(R"({"name": "B", "rect": 100, "Image": {}, "ButtonPlus": {
        "_disabledOverrides": {"_textColorOverrides": [{"Text": "T", "Color": "#000000"}],
                               "_objectActiveOverrides": [{"Object": "Lock", "Active": true}]},
        "_highlightedOverrides": {"_textColorOverrides": [{"Text": "T", "Color": "#00ff00"}]}},
        "children": [{"name": "T", "rect": 50, "TextLabel": {"color": "#ff0000"}}, {"name": "Lock", "active": false}]})");
    const Ref<ButtonPlus> button = At<ButtonPlus>("B");
    const Ref<TextLabel> text = At<TextLabel>("B/T");

    // Disabled and highlighted apply together, and the disabled look must win: black text and a
    // visible lock.
    button->SetInteractable(false);
    button->SetIsHighlighted(true);
    RunFor(0.2f);
    EXPECT_EQ(text->GetColor(), Colors::Black);
    EXPECT_TRUE(root->FindChild("B/Lock")->IsActiveSelf());
    EXPECT_EQ(At<Image>("B")->Tint(), Colors::Clear);

    // The highlight was set while the button was disabled and must come through now, before
    // clearing it brings back the authored red.
    button->SetInteractable(true);
    EXPECT_EQ(text->GetColor(), Colors::Green);
    EXPECT_FALSE(root->FindChild("B/Lock")->IsActiveSelf());
    button->SetIsHighlighted(false);
    EXPECT_EQ(text->GetColor(), Colors::Red);

    text->SetColor(Colors::Blue);
    // The button is already interactable, so this changes nothing and must not overwrite the blue
    // set from outside.
    button->SetInteractable(true);
    EXPECT_EQ(text->GetColor(), Colors::Blue);
}

TEST_F(ControlKitTest, TheSwitchShowsItsStateAndBuzzesOnlyOnceSettledAndWhileShown) {
    int buzzes = 0;
    CurrentDevice().vibrator = std::make_unique<CountingVibrator>(buzzes);
    Show(R"({"name": "S", "template": "templates/ui/kit/toggle", "with": {"isOn": false}})");
    const Ref<SceneObject> on = root->FindChild("S/On");
    EXPECT_FALSE(on->IsActiveSelf());

    // The first change after the screen appears is silent, and the second one buzzes.
    Tap(on);
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_EQ(buzzes, 0);
    Tap(on);
    EXPECT_FALSE(At<TogglePlus>("S")->IsOn());
    EXPECT_EQ(buzzes, 1);
    SetScreenShown(false);
    Tap(on);
    EXPECT_EQ(buzzes, 1);
}

TEST_F(ControlKitTest, ADelayButtonLocksAtEachShowingForItsDelayOfGameTime) {
    Time::SetScale(0);
    Show(R"({"name": "B", "template": "templates/ui/kit/button", "UIDelayButton": {"_delay": 2, "_fillImage": "Fill"},
        "UIButton": {"_objectsHiddenWhenInteractable": ["Fill"]},
        "children": [{"name": "Fill", "rect": "fill", "Image": {"fill": "Right"}}]})");
    int clicks = 0;
    At<ButtonPlus>("B")->OnClick().Subscribe(root, [&] { ++clicks; });

    // These three seconds pass at time scale 0 and must not count. The one second after them is
    // half of the two-second delay, hence a fill of about 0.5 and a tap without effect.
    RunFor(3);
    Time::SetScale(1);
    RunFor(1);
    Tap(root->FindChild("B"));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(At<Image>("B/Fill")->FillAmount(), 0.5f, 0.03f);

    // Brings the total to just over the two seconds, so the tap now counts and the fill image is
    // hidden.
    RunFor(1.1f);
    Tap(root->FindChild("B"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(root->FindChild("B/Fill")->IsActiveSelf());

    SetScreenShown(false);
    SetScreenShown(true);
    Tap(root->FindChild("B"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(root->FindChild("B/Fill")->IsActiveSelf());
}

}  // namespace
}  // namespace switchback
