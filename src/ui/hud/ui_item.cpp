/*
 * Shows an item's icon beside a number that counts towards its target. `_count` is that target and
 * changes at once, while `_displayedCount` follows the text as `Write` puts out each step; an
 * animation counts as running while the two differ. Colour, material and the "full" text are laid
 * over this without touching either count.
 */
#include "ui/hud/ui_item.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/tweens/tween_sequence.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "engine/widgets/widget_tweens.h"
#include "foundation/numbers/number_extenders.h"
#include "game/game.h"
#include "ui/root/localization_utils.h"
#include "world/items/item_data.h"

namespace switchback {
namespace {

constexpr Color InsufficientColor{1.0f, 0.5f, 0.5f, 1.0f};
constexpr Color FullColor{1.0f, 0.75f, 0.0f, 1.0f};
constexpr float ShakeDelay = 0.5f;

}  // namespace

void UIItem::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_icon", _icon);
    field("_countText", _countText);
    field("_data", _data);
    field("_canvasGroup", _canvasGroup);
    field("_rectTransform", _rectTransform);
    field("_previewButton", _previewButton);
    field("_fullCountFontMaterial", _fullCountFontMaterial);
}

void UIItem::OnCreate() {
    // The label's own look is recorded here, so that `SetInsufficientColors(false)` can return to
    // it.
    _defaultCountColor = _countText->GetColor();
    _defaultCountFontMaterial = _countText->GetMaterial();
    SetCountInstant(_count);
}

void UIItem::SetData(const Ref<ItemData>& data) {
    if (data && data != _data) {
        _data = data;
        _icon->SetSprite(data->Icon());
    }
}

Ref<Transform> UIItem::IconTransform() const {
    return _icon->GetTransform();
}

void UIItem::SetCount(int count) {
    count = std::max(count, 0);
    // Both values are at least zero here, so the subtraction cannot overflow.
    const int difference = std::abs(count - _count);
    if (difference == 0) {
        return;
    }
    if (difference == 1 || !Game::Instance().IsInitialized()) {
        SetCountInstant(count);
        return;
    }

    _count = count;
    // A running tween is steered to the new target from the number now on screen, so quick changes
    // don't restart the count.
    if (_tween.IsAlive()) {
        _tween.Redirect(_displayedCount, count);
        return;
    }
    // A change from 10 to 15 takes 4 * 0.07 = 0.28 seconds; from a difference of 23 on, the limit
    // of 1.5 seconds applies.
    const float duration = std::min(float(difference - 1) * TimePerItem, MaxAnimationDuration);
    _tween = TweenValue(_countText, _displayedCount, count, duration, [this](int step) { Write(step); });
    _tween.Eased(Ease::OutSine).TiedTo(*this);
}

void UIItem::SetCountInstant(int count) {
    _count = std::max(count, 0);
    _tween.Kill();
    Write(_count);
}

void UIItem::Write(int count) {
    _displayedCount = count;
    _countText->SetText(Int32Extender::ToShortString(count));
}

void UIItem::SetInsufficientColors(bool value) {
    _countText->SetColor(value ? InsufficientColor : _defaultCountColor);
    // The material is reset for either value, which also undoes the one from `SetFullFeedback`.
    _countText->SetMaterial(LocalizationUtils::GetLocalizedMaterialFromMaterial(_defaultCountFontMaterial));
    if (_previewButton) {
        _previewButton->Owner().SetActive(value);
    }
}

void UIItem::SetFullFeedback() {
    // Neither count changes, so the next `Write` puts a number back, while the colour and material
    // last until `SetInsufficientColors`.
    _countText->SetText(LocalizationUtils::GetTranslation("UIItem.Full"));
    _countText->SetColor(FullColor);
    _countText->SetMaterial(LocalizationUtils::GetLocalizedMaterialFromMaterial(_fullCountFontMaterial));
}

Routine UIItem::NotEnoughItemsAnim() {
    // A call during a running shake ends at once. A second shake would otherwise take a displaced
    // position for `restX` and leave the counter there.
    if (std::exchange(_notEnoughAnimationRunning, true)) {
        co_return;
    }
    co_await Seconds(ShakeDelay);

    const float restX = _rectTransform->AnchoredPosition().x;
    const TweenSequence shake(Owner());
    // With `restX` at 100 the targets are 90, 110, 90, 110 and finally 100 again.
    for (const float side : {-1.0f, 1.0f, -1.0f, 1.0f, 0.0f}) {
        shake.Add(TweenAnchoredPosition(_rectTransform, Coordinate::X, restX + side * AnimAmplitude, AnimTime));
    }
    co_await shake;
    _notEnoughAnimationRunning = false;
}

}  // namespace switchback
