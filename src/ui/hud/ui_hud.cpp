/*
 * Hides the heads-up display while menus are open, slides its side panels in and finds the counter
 * for an item type. Player input is switched on and off together with the canvas. Hiding is
 * counted, so overlapping menus work as long as each `RegisterHidden` is matched by one
 * `UnregisterHidden`.
 */
#include "ui/hud/ui_hud.h"

#include "engine/assets/fields.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/hud/ui_currency.h"
#include "ui/hud/ui_exp_bar.h"
#include "ui/hud/ui_hud_tutorial_tap_button.h"
#include "ui/input/ui_player_input.h"

namespace switchback {
namespace {

constexpr float SlideDistance = 600.0f;
constexpr float SlideSeconds = 1.0f;

void SlideIn(const Ref<RectTransform>& panel, float fromX, float delay) {
    // An earlier slide would go on writing the same position.
    KillTweens(panel);
    // Zero is the rest position, so the left panel travels from -600 and the right one from 600.
    TweenAnchoredPosition(panel, Vector2(0.0f), SlideSeconds).From({fromX, 0.0f}).Delayed(delay).Eased(Ease::OutQuint);
}

}  // namespace

void UIHUD::Fields(FieldVisitor& field) {
    UIScreenSpaceCanvas::Fields(field);
    field("_leftRectTransform", _leftRectTransform);
    field("_rightRectTransform", _rightRectTransform);
    field("_playerInput", _playerInput);
    field("_levelMoneyCurrency", _levelMoneyCurrency);
    field("_expBar", _expBar);
    field("_tutorialTapButton", _tutorialTapButton);
}

Ref<UICurrency> UIHUD::TryGetCurrency(const ItemData& data) const {
    // Gives null for a type without a counter; the table is filled in `OnCreate`.
    const auto entry = _itemTypeToCurrencyTable.find(data.Type());
    return entry != _itemTypeToCurrencyTable.end() ? entry->second : nullptr;
}

void UIHUD::RegisterHidden() {
    if (_menusOpenedCount++ == 0) {
        Hide();
    }
}

void UIHUD::UnregisterHidden(bool isInstant) {
    // Compares the count before the decrease. With two menus open, the first to close takes it
    // from 2 to 1 and changes nothing, and the second takes it from 1 to 0 and shows the display.
    if (_menusOpenedCount-- != 1) {
        return;
    }
    Show();
    if (!isInstant) {
        PlayShowTranslation(0.0f);
    }
}

void UIHUD::PlayShowTranslation(float delay) {
    SlideIn(_leftRectTransform, -SlideDistance, delay);
    SlideIn(_rightRectTransform, SlideDistance, delay);
}

void UIHUD::OnCreate() {
    UIScreenSpaceCanvas::OnCreate();
    _itemTypeToCurrencyTable[ItemData::ItemType::LevelCurrency] = _levelMoneyCurrency;
}

void UIHUD::OnEnable() {
    UIScreenSpaceCanvas::OnEnable();
    _playerInput->SetEnabled(true);
}

void UIHUD::OnDisable() {
    // Mirrors `OnEnable`: input stops before the canvas does its own disabling.
    _playerInput->SetEnabled(false);
    UIScreenSpaceCanvas::OnDisable();
}

}  // namespace switchback
