#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "ui/root/ui_canvas_element.h"

namespace switchback {

class ButtonPlus;
class Image;
class Sprite;
class TextLabel;

/// Makes the `ButtonPlus` on its object play a rewarded video. While there is none to play, the button is off and a
/// badge says why.
class UIAdButton : public UICanvasElement {
public:
    std::function<void()> OnClick;
    /// Neither of these is called if the component is disabled before the video is over.
    std::function<void()> OnAdSuccess;
    std::function<void()> OnAdFailed;

    void Fields(FieldVisitor& field) override;

    /// The placement that the ads service is told.
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    const std::string& Text() const;
    void SetText(std::string text);

    /// The owner's say. When it is no, the button is off without a badge.
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool isInteractable);

    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr double RefreshSeconds = 0.5;

    void OnButtonClicked();
    Routine PlayVideo();

    std::string _id;
    Ref<SceneObject> _errorUI;
    Ref<TextLabel> _errorText;
    Ref<TextLabel> _text;
    bool _useCanvasElement = true;  ///< Whether it is enabled and disabled with its screen.
    Ref<Image> _currencyIcon;

    std::shared_ptr<Sprite> _originCurrencyIcon;
    bool _isInitialized = false;
    Ref<ButtonPlus> _button;
    double _lastRefresh = std::numeric_limits<float>::lowest();  ///< Real seconds.
    bool _isInteractable = true;
};

}  // namespace switchback
