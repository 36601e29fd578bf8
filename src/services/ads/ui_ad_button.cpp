/*
 * Ties a button to a rewarded video. While active, the component regularly copies the service's
 * readiness to the button and its error sign. A click calls `OnClick` and starts `PlayVideo`,
 * which follows the ad's task and ends in `OnAdSuccess` or `OnAdFailed`. `OnCreate` has to come
 * first, as it finds the button and remembers the icon that `Refresh` puts back.
 */
#include "services/ads/ui_ad_button.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "services/ads/ads.h"
#include "ui/kit/button_plus.h"

namespace switchback {
namespace {

/// By value, since a callback may replace itself.
void CallIfSet(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

void UIAdButton::Fields(FieldVisitor& field) {
    UICanvasElement::Fields(field);
    field("_id", _id);
    field("_errorUI", _errorUI);
    field("_errorText", _errorText);
    field("_text", _text);
    field("_useCanvasElement", _useCanvasElement);
    field("_currencyIcon", _currencyIcon);
}

const std::string& UIAdButton::Text() const {
    return _text->Text();
}

void UIAdButton::SetText(std::string text) {
    _text->SetText(std::move(text));
}

void UIAdButton::SetIsInteractable(bool isInteractable) {
    // A change made while inactive is only stored; the refresh in `OnEnable` applies it.
    if (std::exchange(_isInteractable, isInteractable) != isInteractable && IsActiveAndEnabled()) {
        Refresh();
    }
}

void UIAdButton::Refresh() {
    // Before `OnCreate` there is neither a button nor a remembered icon to work with.
    if (!_isInitialized) {
        return;
    }
    _lastRefresh = Time::UnscaledNow();
    const bool hasVideo = Ads::Instance().CanShowRewardedVideo();
    // A disabled component leaves the button usable; an enabled one needs both the caller's
    // consent and a video.
    _button->SetInteractable(!Enabled() || (_isInteractable && hasVideo));
    _currencyIcon->SetSprite(_originCurrencyIcon);

    // The error appears only when the video is the one thing missing, not when the caller has
    // switched the button off.
    const bool showsError = Enabled() && _isInteractable && !hasVideo;
    _errorUI->SetActive(showsError);
    if (showsError) {
        _errorText->SetText(CurrentDevice().reachability == Reachability::NotReachable ? "No internet" : "Loading...");
    }
}

void UIAdButton::OnCreate() {
    _button = Owner().Find<ButtonPlus>();
    _isInitialized = true;
    _originCurrencyIcon = _currencyIcon->GetSprite();
    // `OnDestroy` tests the same flag, so the base class's set-up and tear-down stay paired as
    // long as the flag does not change in between.
    if (_useCanvasElement) {
        UICanvasElement::OnCreate();
    }
}

void UIAdButton::OnEnable() {
    _button->OnClick().Subscribe(this, &UIAdButton::OnButtonClicked);
    Refresh();
}

void UIAdButton::OnFrame() {
    // Unscaled time keeps the checks going while game time is slowed or stopped. A refresh from
    // elsewhere restarts the interval.
    if (Time::UnscaledNow() - _lastRefresh >= RefreshSeconds) {
        Refresh();
    }
}

void UIAdButton::OnDisable() {
    _button->OnClick().Unsubscribe(this);
    _errorUI->SetActive(false);
    // Tells a component that was itself switched off from one whose object was only deactivated;
    // the latter leaves the button as it is until `OnEnable` refreshes it.
    if (!Enabled()) {
        // It is an ordinary button now, which the lack of a video must not keep off.
        _button->SetInteractable(true);
    }
}

void UIAdButton::OnDestroy() {
    if (_useCanvasElement) {
        UICanvasElement::OnDestroy();
    }
}

void UIAdButton::OnButtonClicked() {
    // Runs before the ad is requested, so the callback can still set the outcome handlers, which
    // `PlayVideo` reads only at its end.
    CallIfSet(OnClick);
    StartRoutine(PlayVideo());
}

Routine UIAdButton::PlayVideo() {
    const Task<bool> video = Ads::Instance().ShowRewardedVideo(_id);
    // Looks once a frame instead of awaiting the task, so that it notices when the component is
    // switched off; then neither outcome is reported.
    while (!video.IsDone()) {
        if (!Enabled()) {
            co_return;
        }
        co_await NextFrame();
    }
    // Starts as false, so unless the task delivers true, the ad counts as failed.
    bool wasWatched = false;
    Guarded([&] { wasWatched = video.Result(); });
    CallIfSet(wasWatched ? OnAdSuccess : OnAdFailed);
}

}  // namespace switchback
