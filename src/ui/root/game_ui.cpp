/*
 * Owns the screen-wide parts of the interface: the black fade, cinematic mode, pausing and the
 * stack of open menus. Menus register and unregister themselves, and each change re-sorts the
 * canvases and then decides from the whole stack about the dimmer, the blur and the main camera.
 * Screen fades are counted, so overlapping requests share one black image. Both cinematic mode and
 * the background blur switch the UI camera's mask.
 */
#include "ui/root/game_ui.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widget_tweens.h"
#include "foundation/pooling/pool.h"
#include "foundation/scene/layer.h"
#include "foundation/sound/audio_source_plus.h"
#include "game/game.h"
#include "presentation/camera/target_camera.h"
#include "ui/display/player_portrait_snapshot.h"
#include "ui/display/ui_blur.h"
#include "ui/hud/ui_hud.h"
#include "ui/hud/ui_level_up.h"
#include "ui/popups/ui_app_rating_request_popup.h"
#include "ui/popups/ui_community_popup.h"
#include "ui/popups/ui_fake_ad.h"
#include "ui/popups/ui_message_popup.h"
#include "ui/popups/ui_survey_popup.h"
#include "ui/root/ui_loading_bar.h"
#include "ui/root/ui_loading_spinner.h"
#include "ui/world/ui_text_popup.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr float CanvasPlaneDistance = 12.0f;
constexpr int PreloadedTextPopups = 10;
constexpr float OpeningFadeSeconds = 0.3f;
// The distance in sorting order between neighbouring menus. Half of it is used to place the dimmer
// between the top two.
constexpr int MenuOrderStep = 100;
constexpr float BackgroundFadeSeconds = 0.2f;
constexpr float BackgroundFadeAlpha = 0.8f;
constexpr float CinematicFadeSeconds = 0.5f;
constexpr float CinematicLeaveDelay = 0.25f;
constexpr float PausedTimeScaleLimit = 0.001f;

struct SharedEvents {
    EventHandler<GameUI> inCinematicModeChanged;
};

void SetUICameraMask(LayerMask mask) {
    // Without a target camera there is no mask to set, and the call does nothing.
    if (TargetCamera::HasInstance()) {
        TargetCamera::Instance().UICamera()->SetCullingMask(mask);
    }
}

}  // namespace

EventHandler<GameUI>& GameUI::InCinematicModeChanged() {
    // Held per engine, so listeners can subscribe without having a GameUI.
    return PerEngine<SharedEvents>().inCinematicModeChanged;
}

void GameUI::Fields(FieldVisitor& field) {
    Singleton::Fields(field);
    field("_worldSpaceTransform", _worldSpaceTransform);
    field("_screenSpaceCanvas", _screenSpaceCanvas);
    field("_screenSpaceUICameraCanvas", _screenSpaceUICameraCanvas);
    field("_screenSpaceMainCameraCanvas", _screenSpaceMainCameraCanvas);
    field("_blur", _blur);
    field("_popupBackgroundFade", _popupBackgroundFade);
    field("_hud", _hud);
    field("_fade", _fade);
    field("_fakeAd", _fakeAd);
    field("_loadingSpinner", _loadingSpinner);
    field("_loadingBar", _loadingBar);
    field("_textPopupWorldspaceTemplate", _textPopupWorldspaceTemplate);
    field("_appRatingRequestPopup", _appRatingRequestPopup);
    field("_messagePopup", _messagePopup);
    field("_surveyPopup", _surveyPopup);
    field("_communityPopup", _communityPopup);
    field("_cinematicCanvasGroup", _cinematicCanvasGroup);
    field("_dialogFadeCanvas", _dialogFadeCanvas);
    field("_levelUp", _levelUp);
    field("_playerPortraitSnapshot", _playerPortraitSnapshot);
}

void GameUI::Operations(OperationVisitor& operation) {
    Singleton::Operations(operation);
    operation("HideAllMenus", this, &GameUI::HideAllMenus);
}

void GameUI::OnAwake() {
    _audioSource = Owner().Find<switchback::AudioSource>();
    AudioSourcePlus::SetDefaultAudioSource(_audioSource);
    Pool::Instance().Preload(_textPopupWorldspaceTemplate, PreloadedTextPopups, true);
    // Read before any menu registers, because RefreshMenusFadeAndCamera later moves this canvas
    // and needs the original order to return to.
    _uiCameraCanvasBaseOrder = _screenSpaceUICameraCanvas->SortingOrder();

    _fadeGraphicRaycaster = _fade->Owner().Find<CanvasRaycaster>();
    // The pair opens the game from black and leaves the fade count at zero. The raycaster has to
    // be found first, since both calls may use it.
    FadeScreen(true, 0.0f);
    FadeScreen(false, OpeningFadeSeconds);
}

Ref<Transform> GameUI::ScreenSpaceTransform() const {
    return _screenSpaceCanvas->GetTransform();
}

void GameUI::SetScreenSpaceCamera(const Ref<Camera>& uiCamera, const Ref<Camera>& mainCamera) {
    _screenSpaceUICameraCanvas->SetCamera(uiCamera);
    _screenSpaceUICameraCanvas->SetPlaneDistance(CanvasPlaneDistance);
    _screenSpaceMainCameraCanvas->SetCamera(mainCamera);
    _screenSpaceMainCameraCanvas->SetPlaneDistance(CanvasPlaneDistance);
}

Tween GameUI::FadeScreen(bool isIn, float duration, bool showProgress) {
    // Done before the count is checked, so a caller that wants progress gets the spinner even when
    // the screen is already fading or black.
    if (isIn && showProgress) {
        _loadingSpinner->SetEnabled(true);
    }
    // Only the first fade-in and the last fade-out act. Two ins and two outs take the count
    // through 1, 2, 1, 0, and just the first and fourth calls change the screen. Each in needs
    // exactly one out.
    const bool acts = isIn ? _fadeScreenCount++ == 0 : _fadeScreenCount-- == 1;
    if (!acts) {
        // An empty tween is returned when nothing was started, here and for an instant fade.
        return {};
    }

    if (isIn) {
        // Touches are blocked from the start of a fade-in and released only when a fade-out has
        // finished.
        _fadeGraphicRaycaster->SetEnabled(true);
    } else {
        HideLoadingSpinner();
    }
    // Stops the opposite fade together with its ending; a fade-out cut short must not release
    // touches under a new fade-in.
    KillTweens(_fade);

    const Color endColor = Colors::Black.WithAlpha(isIn ? 1.0f : 0.0f);
    if (duration <= 0.0f) {
        _fade->SetColor(endColor);
        FinishScreenFade(isIn, showProgress);
        return {};
    }
    return TweenColor(_fade, endColor, duration)
        .Eased(isIn ? Ease::OutSine : Ease::InQuart)
        .Unscaled()
        .TiedTo(*this)
        .Then([this, isIn, showProgress] { FinishScreenFade(isIn, showProgress); });
}

void GameUI::FinishScreenFade(bool isIn, bool showProgress) {
    if (!isIn) {
        _fadeGraphicRaycaster->SetEnabled(false);
    } else if (showProgress) {
        _loadingSpinner->SetEnabled(true);
    }
}

Color GameUI::FadeScreenColor() const {
    return _fade->GetColor();
}

void GameUI::SetFadeScreenColor(Color color) {
    KillTweens(_fade);
    _fade->SetColor(color);
    // A fade-out that was cut short can no longer give the touches back itself.
    if (_fadeScreenCount <= 0 && color.a <= 0.0f) {
        _fadeGraphicRaycaster->SetEnabled(false);
    }
}

Tween GameUI::FlashScreen(Color color, float duration) {
    // Starts at the full colour and ends at the same colour made transparent. It is not counted
    // and leaves the raycaster alone, so it does not block touches.
    return TweenColor(_fade, color.WithAlpha(0.0f), duration).From(color).Eased(Ease::InQuart);
}

void GameUI::HideLoadingSpinner() {
    _loadingSpinner->SetEnabled(false);
}

void GameUI::SetCinematicMode(bool enable, bool isInstant) {
    if (enable == _inCinematicMode) {
        return;
    }
    Game::Instance().Player()->SetDisableMoveInput(enable);

    // Also cancels a leaving fade that is still in its delay, which would otherwise hide the
    // cinematic canvas after the mode was entered again.
    KillTweens(_cinematicTweenTarget);
    const float alpha = enable ? 1.0f : 0.0f;
    if (isInstant) {
        _cinematicCanvasGroup->SetAlpha(alpha);
    } else {
        TweenAlpha(_cinematicCanvasGroup, alpha, CinematicFadeSeconds)
            .Delayed(enable ? 0.0f : CinematicLeaveDelay)
            .Tagged(_cinematicTweenTarget);
    }
    SetUICameraMask(enable ? Layer::MaskUICinematic() : Layer::MaskUIAll());

    // Set before the event, so that listeners reading the mode see the new one.
    _inCinematicMode = enable;
    InCinematicModeChanged().Raise(*this);
}

bool GameUI::IsTimePaused() const {
    return Time::Scale() < PausedTimeScaleLimit;
}

void GameUI::SetIsTimePaused(bool isPaused) {
    // Returning early keeps a second pause from saving zero as the scale to restore. Pausing at
    // 0.5 saves 0.5, and resuming sets 0.5 again.
    if (isPaused == IsTimePaused()) {
        return;
    }
    if (isPaused) {
        _originalTimeScale = Time::Scale();
    }
    Time::SetScale(isPaused ? 0.0f : _originalTimeScale);
}

void GameUI::HideAllMenus() {
    // A copy, because each menu leaves the stack, and whoever hears of that may open or close others.
    const std::vector<Ref<UIMenu>> topFirst(_activeMenus.rbegin(), _activeMenus.rend());
    for (const Ref<UIMenu>& menu : topFirst) {
        // Hiding an earlier menu may have led to this one being destroyed, so each reference is
        // tested when its turn comes.
        if (menu) {
            menu->Hide();
        }
    }
}

void GameUI::RegisterActiveMenu(UIMenu& menu) {
    // Removed first, so a menu that registers again moves to the top without appearing twice: A,
    // B, C becomes B, C, A.
    TakeFromStack(menu);
    _activeMenus.emplace_back(menu);
    SortMenuAt(_activeMenus.size() - 1);
    RefreshMenusFadeAndCamera();
}

void GameUI::UnregisterActiveMenu(UIMenu& menu) {
    TakeFromStack(menu);
    // Gives the canvas back the sorting it had outside the stack: its own order if it has one,
    // otherwise its parent's.
    if (const std::optional<int> order = menu.DefaultOverrideSortingOrder()) {
        menu.GetCanvas()->SetSortingOrder(*order);
    } else {
        menu.GetCanvas()->SetOverridesSorting(false);
    }
    RefreshMenusFadeAndCamera();
}

void GameUI::TakeFromStack(const UIMenu& menu) {
    const auto place = std::find(_activeMenus.begin(), _activeMenus.end(), &menu);
    if (place == _activeMenus.end()) {
        return;
    }
    // Computed before erasing, which invalidates the iterator. The menus above the gap move down
    // one place and need new orders.
    const std::size_t gap = place - _activeMenus.begin();
    _activeMenus.erase(place);
    for (std::size_t index = gap; index < _activeMenus.size(); ++index) {
        SortMenuAt(index);
    }
}

void GameUI::SortMenuAt(std::size_t index) const {
    const UIMenu& menu = *_activeMenus.at(index);
    const int defaultOrder = menu.DefaultOverrideSortingOrder().value_or(_screenSpaceCanvas->SortingOrder());
    menu.GetCanvas()->SetOverridesSorting(true);
    // A menu with default order 5 at index 2 gets 205.
    menu.GetCanvas()->SetSortingOrder(defaultOrder + MenuOrderStep * static_cast<int>(index));
}

void GameUI::RefreshMenusFadeAndCamera() {
    // Cast before subtracting, so an empty stack gives -1 and not a huge unsigned number.
    const int topIndex = static_cast<int>(_activeMenus.size()) - 1;
    const bool isStacked = topIndex > 0;
    // With all base orders at 0, three menus lie at 0, 100 and 200, and the dimmer at 200 - 50 =
    // 150, over the second and under the third. A single menu needs no dimmer.
    const int justUnderTopMenu = _uiCameraCanvasBaseOrder + MenuOrderStep * topIndex - MenuOrderStep / 2;
    _screenSpaceUICameraCanvas->SetSortingOrder(isStacked ? justUnderTopMenu : _uiCameraCanvasBaseOrder);
    // The menus lie on the overlay, in front of every camera, so their dimmer has to sort there too.
    _dialogFadeCanvas->SetSortingOrder(_screenSpaceUICameraCanvas->SortingOrder());
    _dialogFadeCanvas->SetEnabled(isStacked);

    // The whole stack is asked, so a covered menu still keeps the background faded or the main
    // camera off.
    const auto anyMenu = [this](bool (UIMenu::*asks)() const) {
        return std::ranges::any_of(_activeMenus, [asks](const Ref<UIMenu>& menu) { return (*menu.*asks)(); });
    };
    FadeBackground(anyMenu(&UIMenu::FadeBackground), BackgroundFadeSeconds);
    if (TargetCamera::HasInstance()) {
        TargetCamera::Instance().MainCamera()->SetEnabled(!anyMenu(&UIMenu::DisableMainCamera));
    }
}

void GameUI::FadeBackground(bool isIn, float duration) {
    // The blur's own state tells whether the background is already faded, so refreshing the stack
    // does not restart the fade.
    if (isIn == _blur->Active()) {
        return;
    }
    if (isIn) {
        SetUICameraMask(Layer::MaskUICinematic());
    }
    _blur->SetActive(isIn, duration);

    // Also drops the mask change waiting at the end of an unfinished fade-out, which would
    // otherwise take effect under the newly opened menu.
    KillTweens(_backgroundFadeTarget);
    const Tween fade = TweenAlpha(_popupBackgroundFade, isIn ? BackgroundFadeAlpha : 0.0f, duration)
                           .Eased(Ease::OutQuint)
                           .Unscaled()
                           .Tagged(_backgroundFadeTarget);
    if (!isIn) {
        // On the way in the mask changes at once; on the way out it waits until the background has
        // cleared.
        fade.Then([] { SetUICameraMask(Layer::MaskUIAll()); });
    }
}

}  // namespace switchback
