#pragma once

#include <map>

#include "ui/root/ui_screen_space_canvas.h"
#include "world/items/item_data.h"

namespace switchback {

class RectTransform;
class UICurrency;
class UIExpBar;
class UIHUDTutorialTapButton;
class UIPlayerInput;

/// The screen that lies over the game while no menu is open: joystick, money and experience.
class UIHUD : public UIScreenSpaceCanvas {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<UIPlayerInput>& PlayerInput() const { return _playerInput; }
    const Ref<UIHUDTutorialTapButton>& TutorialTapButton() const { return _tutorialTapButton; }
    const Ref<UICurrency>& LevelMoneyCurrency() const { return _levelMoneyCurrency; }
    const Ref<UIExpBar>& ExpBar() const { return _expBar; }

    /// The counter of this kind of item; empty when it has none.
    Ref<UICurrency> TryGetCurrency(const ItemData& data) const;

    /// Counted: the display is hidden from the first of these calls until each has had its `UnregisterHidden`.
    void RegisterHidden();
    void UnregisterHidden(bool isInstant);
    /// Slides the two side panels in from beyond the edges.
    void PlayShowTranslation(float delay);

    /// Called when a level starts. No button depends on the level.
    void UpdateButtonsVisibility() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> _leftRectTransform;
    Ref<RectTransform> _rightRectTransform;
    Ref<UIPlayerInput> _playerInput;
    Ref<UICurrency> _levelMoneyCurrency;
    Ref<UIExpBar> _expBar;
    Ref<UIHUDTutorialTapButton> _tutorialTapButton;

    int _menusOpenedCount = 0;
    std::map<ItemData::ItemType, Ref<UICurrency>> _itemTypeToCurrencyTable;
};

}  // namespace switchback
