/*
 * Stands in for an advertisement by stopping game time and offering the close button after a wait.
 * Run measures the wait on the device's steady clock, since game time is at zero meanwhile.
 * _originTimeScale holds the scale to return to, and HoldTime updates it when other code changes
 * the scale.
 */
#include "ui/popups/ui_fake_ad.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/numbers/number_format.h"

namespace switchback {

void UIFakeAd::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_infosText", _infosText);
    field("_closeButton", _closeButton);
}

void UIFakeAd::Show(bool isShowingInterstitial, float seconds) {
    if (!Enabled()) {
        StartRoutine(Run(isShowingInterstitial, seconds));
    }
}

Routine UIFakeAd::Run(bool isShowingInterstitial, float seconds) {
    UIMenu::Show();
    _closeButton->Owner().SetActive(false);
    _infosText->SetText(fmt::format("Fake {} is running\nWait for {}s", isShowingInterstitial ? "IS" : "RV",
                                    NumberFormat::Device().Shortest(seconds)));

    const double start = CurrentDevice().clock->SteadySeconds();
    // With zero or negative seconds the loop is skipped and the close button comes back without a
    // wait.
    while (seconds > CurrentDevice().clock->SteadySeconds() - start) {
        co_await NextFrame();
    }
    _closeButton->Owner().SetActive(true);
}

void UIFakeAd::OnEnable() {
    UIMenu::OnEnable();
    _originTimeScale = Time::Scale();
    Time::SetScale(0.0f);
}

void UIFakeAd::OnDisable() {
    UIMenu::OnDisable();
    // Catches a change made since the last frame, which the next line would otherwise overwrite
    // with an older scale.
    HoldTime();
    Time::SetScale(_originTimeScale);
}

// Whoever had stopped time before the ad may let go of it during the ad. That wish takes effect once the ad closes.
void UIFakeAd::HoldTime() {
    // If the ad began at scale 0 and other code sets 1, then 1 is saved, time stops again, and
    // closing restores 1.
    if (Time::Scale() > 0.0f) {
        _originTimeScale = Time::Scale();
        Time::SetScale(0.0f);
    }
}

}  // namespace switchback
