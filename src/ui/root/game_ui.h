#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/tweens/tween.h"
#include "foundation/scene/event_handler.h"
#include "foundation/scene/singleton.h"

namespace switchback {

class AudioSource;
class Camera;
class Canvas;
class CanvasGroup;
class CanvasRaycaster;
class Image;
class PlayerPortraitSnapshot;
class UIAppRatingRequestPopup;
class UIBlur;
class UICommunityPopup;
class UIFakeAd;
class UIHUD;
class UILevelUp;
class UILoadingBar;
class UILoadingSpinner;
class UIMenu;
class UIMessagePopup;
class UISurveyPopup;
class UITextPopup;

/// The root of the interface. It holds the canvases and the shared screens, and keeps the stack of open menus, the
/// fade to black and cinematic mode.
class GameUI : public Singleton<GameUI> {
public:
    static EventHandler<GameUI>& InCinematicModeChanged();

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// The parent of labels that stand in the world.
    const Ref<Transform>& WorldSpaceTransform() const { return _worldSpaceTransform; }
    /// The overlay canvas, whose world space is screen pixels.
    Ref<Transform> ScreenSpaceTransform() const;
    void SetScreenSpaceCamera(const Ref<Camera>& uiCamera, const Ref<Camera>& mainCamera);

    const Ref<UIHUD>& HUD() const { return _hud; }
    const Ref<UIFakeAd>& FakeAd() const { return _fakeAd; }
    const Ref<UILoadingBar>& LoadingBar() const { return _loadingBar; }
    const Ref<UITextPopup>& TextPopupWorldspaceTemplate() const { return _textPopupWorldspaceTemplate; }
    const Ref<UIAppRatingRequestPopup>& AppRatingRequestPopup() const { return _appRatingRequestPopup; }
    const Ref<UIMessagePopup>& MessagePopup() const { return _messagePopup; }
    const Ref<UISurveyPopup>& SurveyPopup() const { return _surveyPopup; }
    const Ref<UICommunityPopup>& CommunityPopup() const { return _communityPopup; }
    const Ref<UILevelUp>& LevelUp() const { return _levelUp; }
    const Ref<switchback::PlayerPortraitSnapshot>& PlayerPortraitSnapshot() const { return _playerPortraitSnapshot; }
    const Ref<switchback::AudioSource>& AudioSource() const { return _audioSource; }

    /// Covers the screen with black (`isIn`) or uncovers it, in real time. Calls are counted, and only the first in and
    /// the last out act; the others, and those without a duration, give no tween. `showProgress` adds the spinner.
    Tween FadeScreen(bool isIn, float duration, bool showProgress = false);
    Color FadeScreenColor() const;
    /// Stops a running fade. The count stays as it is.
    void SetFadeScreenColor(Color color);
    /// Jumps to `color` and fades it out, in game time.
    Tween FlashScreen(Color color, float duration);
    void HideLoadingSpinner();

    bool InCinematicMode() const { return _inCinematicMode; }
    /// Takes the player's movement input away and shows the cinematic overlay.
    void SetCinematicMode(bool enable, bool isInstant = false);

    bool IsTimePaused() const;
    void SetIsTimePaused(bool isPaused);

    /// Bottom first.
    const std::vector<Ref<UIMenu>>& ActiveMenus() const { return _activeMenus; }
    void HideAllMenus();
    /// Puts the menu on top of the stack. Menus call these two themselves.
    void RegisterActiveMenu(UIMenu& menu);
    void UnregisterActiveMenu(UIMenu& menu);
    /// Fits the backdrops and the main camera to the open menus.
    void RefreshMenusFadeAndCamera();

protected:
    void OnAwake() override;

private:
    void FinishScreenFade(bool isIn, bool showProgress);
    void TakeFromStack(const UIMenu& menu);
    void SortMenuAt(std::size_t index) const;
    void FadeBackground(bool isIn, float duration);

    Ref<Transform> _worldSpaceTransform;
    Ref<Canvas> _screenSpaceCanvas;  ///< Its order is that of menus without one of their own.
    Ref<Canvas> _screenSpaceUICameraCanvas;
    Ref<Canvas> _screenSpaceMainCameraCanvas;
    Ref<UIBlur> _blur;
    Ref<Image> _popupBackgroundFade;
    Ref<UIHUD> _hud;
    Ref<Image> _fade;
    Ref<UIFakeAd> _fakeAd;
    Ref<UILoadingSpinner> _loadingSpinner;
    Ref<UILoadingBar> _loadingBar;
    Ref<UITextPopup> _textPopupWorldspaceTemplate;
    Ref<UIAppRatingRequestPopup> _appRatingRequestPopup;
    Ref<UIMessagePopup> _messagePopup;
    Ref<UISurveyPopup> _surveyPopup;
    Ref<UICommunityPopup> _communityPopup;
    Ref<CanvasGroup> _cinematicCanvasGroup;
    Ref<Canvas> _dialogFadeCanvas;  ///< Dims the menus under the top one.
    Ref<UILevelUp> _levelUp;
    Ref<switchback::PlayerPortraitSnapshot> _playerPortraitSnapshot;

    std::vector<Ref<UIMenu>> _activeMenus;
    int _uiCameraCanvasBaseOrder = 0;
    float _originalTimeScale = 1.0f;
    Ref<CanvasRaycaster> _fadeGraphicRaycaster;
    int _fadeScreenCount = 0;
    TweenToken _cinematicTweenTarget;
    TweenToken _backgroundFadeTarget;
    Ref<switchback::AudioSource> _audioSource;
    bool _inCinematicMode = false;
};

}  // namespace switchback
