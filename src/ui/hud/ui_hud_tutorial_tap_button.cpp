/*
 * Lends the display to a tutorial until one button is tapped. `Show` starts a routine that polls a
 * shared request each frame, and the button's click handler fills that request in. `OnFrame` keeps
 * the prompt over the button, wherever it moves.
 */
#include "ui/hud/ui_hud_tutorial_tap_button.h"

#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/hud/ui_hud.h"
#include "ui/root/game_ui.h"

namespace switchback {

struct UIHUDTutorialTapButton::Request {
    Ref<Button> button;
    bool wasActive = false;
    SubscriptionId subscription = 0;
    bool isClicked = false;
};

RoutineHandle UIHUDTutorialTapButton::Show(const Ref<Button>& button) {
    _buttonRectTransform = button->GetRectTransform();
    GameUI::Instance().HUD()->Show();

    // The earlier state must be read before the button is switched on, or `OnTapped` could not put
    // it back. Handler and routine share the request, so the subscription id stored after
    // subscribing reaches the handler too.
    const auto request = std::make_shared<Request>(Request{button, button->Owner().IsActiveSelf()});
    button->Owner().SetActive(true);
    Owner().SetActive(true);
    request->subscription = button->Clicked().Subscribe(this, [this, request] { OnTapped(*request); });
    return StartRoutine(WaitForTap(request));
}

void UIHUDTutorialTapButton::OnCreate() {
    _canvasGroup = Owner().Find<CanvasGroup>();
}

void UIHUDTutorialTapButton::OnEnable() {
    TweenAlpha(_canvasGroup, 1.0f, FadeSeconds).From(0.0f);
}

void UIHUDTutorialTapButton::OnFrame() {
    if (_buttonRectTransform) {
        GetRectTransform().Cover(*_buttonRectTransform);
    }
}

void UIHUDTutorialTapButton::OnTapped(Request& request) {
    // Unsubscribing first keeps later clicks of the same button from hiding the display again.
    request.button->Clicked().Unsubscribe(request.subscription);
    if (!request.wasActive) {
        request.button->Owner().SetActive(false);
    }
    GameUI::Instance().HUD()->Hide();
    Owner().SetActive(false);
    request.isClicked = true;
}

Routine UIHUDTutorialTapButton::WaitForTap(std::shared_ptr<Request> request) {
    while (!request->isClicked) {
        co_await NextFrame();
    }
}

}  // namespace switchback
