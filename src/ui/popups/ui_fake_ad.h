#pragma once

#include "ui/root/ui_menu.h"

namespace switchback {

class Button;
class TextLabel;

/// Takes the place of an advertisement. Game time stands still while it is shown, and it counts as watched once it is
/// no longer enabled.
class UIFakeAd : public UIMenu {
public:
    void Fields(FieldVisitor& field) override;

    /// The close button appears after `seconds` of real time. Ignored while an ad is running.
    void Show(bool isShowingInterstitial, float seconds);

protected:
    void OnEnable() override;
    void OnFrame() override { HoldTime(); }
    void OnDisable() override;

private:
    Routine Run(bool isShowingInterstitial, float seconds);
    void HoldTime();

    Ref<TextLabel> _infosText;
    Ref<Button> _closeButton;

    float _originTimeScale = 1.0f;
};

}  // namespace switchback
