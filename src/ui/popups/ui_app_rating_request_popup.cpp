/*
 * Asks for a store rating and reports the answer through a task. Show hands out the task of one
 * pending request, and the first Answer settles it: true from Rate, false from OnDisable when
 * nothing was answered before. Enabling the popup also restarts the routine that uncovers the
 * stars.
 */
#include "ui/popups/ui_app_rating_request_popup.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/scene/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widget_tweens.h"
#include "game/project_constants.h"

namespace switchback {
namespace {

constexpr float StarsDelay = 0.5f;
constexpr float StarBaseSeconds = 0.15f;
constexpr float StarSlowdownSeconds = 0.05f;  ///< Each star takes this much longer than the one before.
constexpr float LastStarSeconds = 0.75f;

}  // namespace

const std::string& UIAppRatingRequestPopup::StoreURL() {
    return ProjectConstants::StoreUrl();
}

void UIAppRatingRequestPopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_yesButton", _yesButton);
    field("_starsFill", _starsFill);
}

void UIAppRatingRequestPopup::Operations(OperationVisitor& operation) {
    UIMenu::Operations(operation);
    operation("DebugShow", this, &UIAppRatingRequestPopup::DebugShow);
}

Task<bool> UIAppRatingRequestPopup::Show() {
    UIMenu::Show();
    // A second call before the answer shares the pending source, so no earlier caller is left
    // waiting.
    if (!_showTask) {
        _showTask.emplace();
    }
    return _showTask->GetTask();
}

Task<> UIAppRatingRequestPopup::DebugShow() {
    const bool hasRated = co_await Show();
    LogInfo(fmt::format("Show() result: {}", hasRated ? "True" : "False"));
}

void UIAppRatingRequestPopup::OnCreate() {
    UIMenu::OnCreate();
    _yesButton->Clicked().Subscribe(this, &UIAppRatingRequestPopup::Rate);
}

void UIAppRatingRequestPopup::OnEnable() {
    UIMenu::OnEnable();
    _starsHandle.Kill();
    _starsHandle = StartRoutine(AnimateStars());
}

void UIAppRatingRequestPopup::OnDisable() {
    UIMenu::OnDisable();
    Answer(false);
}

void UIAppRatingRequestPopup::Rate() {
    // The button still takes taps while the popup fades out.
    if (!Enabled()) {
        return;
    }
    CurrentDevice().links->Open(StoreURL());
    // Answered before hiding, because OnDisable answers false and must find nothing pending by
    // then.
    Answer(true);
    Hide();
}

void UIAppRatingRequestPopup::Answer(bool hasRated) {
    // The member is emptied before the result is set, so a request is answered once and a Show
    // made in reply starts a new one.
    if (const auto pending = std::exchange(_showTask, std::nullopt)) {
        pending->SetResult(hasRated);
    }
}

Routine UIAppRatingRequestPopup::AnimateStars() {
    for (const Ref<Image>& cover : _starsFill) {
        KillTweens(cover);
        cover->SetFillAmount(1.0f);
    }
    co_await Seconds(StarsDelay);

    // Each tween is awaited before the next. With five covers the first four take 0.20, 0.25, 0.30
    // and 0.35 seconds, and the last gets its own tween below.
    for (std::size_t number = 1; number < _starsFill.size(); ++number) {
        co_await TweenFillAmount(_starsFill[number - 1], 0.0f, StarBaseSeconds + StarSlowdownSeconds * float(number));
    }
    if (!_starsFill.empty()) {
        TweenFillAmount(_starsFill.back(), 0.0f, LastStarSeconds).Eased(Ease::OutCubic);
    }
}

}  // namespace switchback
