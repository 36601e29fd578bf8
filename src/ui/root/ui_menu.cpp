/*
 * Adds the menu stack, the hidden heads-up display and the standard animations to a screen.
 * Enabling registers the menu with the root interface and disabling takes it off again, before the
 * hide animation starts. Popups scale as well as fade.
 */
#include "ui/root/ui_menu.h"

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/hud/ui_hud.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

constexpr Vector3 PopupHiddenScale(0.5f);
constexpr float BounceSeconds = 0.3f;
constexpr float BounceAmplitude = 0.075f;
constexpr float BouncePeriod = 0.2f;

}  // namespace

void UIMenu::OnCreate() {
    UIScreenSpaceCanvas::OnCreate();
    if (GetCanvas()->OverridesSorting()) {
        _defaultOverrideSortingOrder = GetCanvas()->SortingOrder();
    }
}

void UIMenu::OnEnable() {
    UIScreenSpaceCanvas::OnEnable();
    GameUI::Instance().RegisterActiveMenu(*this);
    GameUI::Instance().HUD()->RegisterHidden();
}

void UIMenu::OnDisable() {
    // When the interface is being torn down there is no stack or display left to restore.
    if (GameUI::HasInstance() && !GameUI::Instance().Owner().IsDying()) {
        GameUI::Instance().UnregisterActiveMenu(*this);
        GameUI::Instance().HUD()->UnregisterHidden(false);
    }
    UIScreenSpaceCanvas::OnDisable();
}

Routine UIMenu::OnShow() {
    TweenAlpha(GetCanvasGroup(), 1.0f, CanvasFadeDuration()).From(0.0f).Unscaled();
    if (FadeBackground()) {
        KillTweens(GetTransform());
        TweenScale(GetTransform(), Vectors::One, BounceSeconds)
            .From(PopupHiddenScale)
            .Eased(Easing::OutElastic(BounceAmplitude, BouncePeriod))
            .Unscaled();
    }
    // The routine ends with the fade, after 0.15 seconds for a popup, while the 0.3 second bounce
    // plays on.
    co_await Seconds(CanvasFadeDuration());
}

Routine UIMenu::OnHide() {
    TweenAlpha(GetCanvasGroup(), 0.0f, CanvasFadeDuration()).From(1.0f).Unscaled();
    if (FadeBackground()) {
        // A popup hidden soon after it opened may still be bouncing, and both tweens would set the
        // scale.
        KillTweens(GetTransform());
        TweenScale(GetTransform(), PopupHiddenScale, CanvasFadeDuration()).Eased(Ease::InQuad).Unscaled();
    }
    // The base class switches the canvas off when this routine ends, so it must last as long as
    // the fade.
    co_await Seconds(CanvasFadeDuration());
}

}  // namespace switchback
