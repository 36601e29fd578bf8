/*
 * Shows download progress as a filled image and a "loaded / total" text, and fades its canvas
 * group as the component is switched on and off. The fill amount is the only store of the
 * progress, so the text is worked out from it whenever the fill or the total changes.
 */
#include "ui/root/ui_loading_bar.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "engine/widgets/widget_tweens.h"
#include "foundation/numbers/number_extenders.h"
#include "presentation/effects/color_over_time.h"

namespace switchback {
namespace {

constexpr float SmallestChange = 0.001f;
constexpr float FadeInSeconds = 1.0f;
constexpr float FadeOutSeconds = 0.5f;

}  // namespace

void UILoadingBar::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_fillImage", _fillImage);
    field("_text", _text);
    field("_colorOverTime", _colorOverTime);
}

float UILoadingBar::Percent() const {
    return _fillImage->FillAmount();
}

void UILoadingBar::SetPercent(float percent) {
    // Steps under a thousandth are dropped, which spares a rewrite of the text: from 0.5, a call
    // with 0.5004 changes nothing.
    if (std::abs(percent - Percent()) >= SmallestChange) {
        _fillImage->SetFillAmount(percent);
        WriteText();
    }
}

void UILoadingBar::SetMaxValue(std::int64_t maxValue) {
    if (std::exchange(_maxValue, maxValue) != maxValue) {
        WriteText();
    }
}

void UILoadingBar::WriteText() {
    // The largest sizes do not survive the round trip through a double.
    const auto loaded = Percent() < 1.0f ? static_cast<std::int64_t>(Percent() * double(_maxValue)) : _maxValue;
    _text->SetText(Int64Extender::ToSizeString(loaded) + " / " + Int64Extender::ToSizeString(_maxValue));
}

void UILoadingBar::OnCreate() {
    _canvasGroup = Owner().Find<CanvasGroup>();
}

void UILoadingBar::OnEnable() {
    // A fade that is still running the other way would fight over the same alpha.
    KillTweens(_canvasGroup);
    TweenAlpha(_canvasGroup, 1.0f, FadeInSeconds).Unscaled();
    _colorOverTime->SetEnabled(true);
}

void UILoadingBar::OnDisable() {
    KillTweens(_canvasGroup);
    TweenAlpha(_canvasGroup, 0.0f, FadeOutSeconds).Unscaled();
    _colorOverTime->SetEnabled(false);
}

}  // namespace switchback
