/*
 * Shows a capped currency count, runs it to new values and punches its icon. Numbers reach the
 * label through `Write`, which keeps `_displayedCount` equal to what is shown, and the next count
 * starts there.
 */
#include "ui/hud/ui_currency.h"

#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/numbers/number_extenders.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

constexpr float CountSeconds = 1.0f;
constexpr Vector3 PunchAmount(0.3f);
constexpr float PunchSeconds = 0.1f;

}  // namespace

void UICurrency::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_maxValueDisplayed", _maxValueDisplayed);
    field("_countText", _countText);
    field("_currencyType", _currencyType);
    field("_currencyIconTransform", _currencyIconTransform);
    field("_button", _button);
}

void UICurrency::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    // `ShowShop` is overloaded, and the lambda picks the version without arguments.
    operation("ShowShop", [this] { ShowShop(); });
}

void UICurrency::Refresh(int count, bool instant) {
    // With the default cap, a refresh from 999999 to 1500000 leaves the number as it is.
    count = std::min(count, _maxValueDisplayed);
    if (instant || !Owner().IsActiveInHierarchy()) {
        // A count that is still running would overwrite the number written here.
        KillTweens(_countText);
        Write(count);
        return;
    }
    // Counts that are still running go on, but the newest writes last in every frame and ends last.
    TweenValue(_countText, _displayedCount, count, CountSeconds, [this](int step) { Write(step); })
        .Eased(Ease::OutSine)
        .TiedTo(*this);
}

void UICurrency::Write(int count) {
    _displayedCount = count;
    _countText->SetText(Int32Extender::ToSpaceCurrency(count));
}

void UICurrency::RefreshIcon(std::shared_ptr<Sprite> sprite) {
    _currencyIconTransform->Owner().Find<Image>()->SetSprite(std::move(sprite));
}

void UICurrency::PunchIcon() {
    // Completed rather than killed, because a punch cut short would leave the icon at a wrong
    // scale, from which the next punch would start.
    CompleteTweens(_currencyIconTransform);
    PunchScale(_currencyIconTransform, PunchAmount, PunchSeconds);
}

void UICurrency::ShowShop(CurrencyType /*currencyType*/) {
    GameUI::Instance().HideAllMenus();
    LogInfo("Show Shop");
}

void UICurrency::AddListener(std::function<void()> action) {
    _button->Clicked().Subscribe(this, std::move(action));
}

void UICurrency::RemoveAllListeners() {
    _button->Clicked().Clear();
}

}  // namespace switchback
