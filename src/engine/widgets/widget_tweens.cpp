/*
 * Builds tweens for widget properties. Most functions hand a getter and setter pair to
 * TweenProperty, so each step goes through the same setter as ordinary code. The single-coordinate
 * version has no such pair and builds its own from lambdas for TweenValue.
 */
#include "engine/widgets/widget_tweens.h"

#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/progress_bar.h"

namespace switchback {

ValueTween<float> TweenAlpha(const Ref<CanvasGroup>& group, float to, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

ValueTween<float> TweenAlpha(const Ref<Graphic>& graphic, float to, float duration) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

ValueTween<Color> TweenColor(const Ref<Graphic>& graphic, Color to, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

ValueTween<float> TweenFillAmount(const Ref<Image>& image, float to, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

ValueTween<float> TweenProgress(const Ref<ProgressBar>& bar, float to, float duration) {
    return TweenProperty(bar, &ProgressBar::Value, &ProgressBar::SetValue, to, duration);
}

ValueTween<Vector2> TweenAnchoredPosition(const Ref<RectTransform>& rect, Vector2 to, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

ValueTween<float> TweenAnchoredPosition(const Ref<RectTransform>& rect, Coordinate coordinate, float to,
                                        float duration) {
    // Refused before the cast below, because a Vector2 has no third component to index.
    if (coordinate == Coordinate::Z) {
        throw ArgumentError("An anchored position has no z.");
    }
    const int axis = static_cast<int>(coordinate);
    // Reads the position anew on each call and replaces one component, so two tweens can drive x
    // and y of the same rectangle at once. The reference and axis are captured by value because
    // the lambda outlives this call.
    const auto set = [rect, axis](float value) {
        Vector2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return TweenValue(
        rect, [rect, axis] { return rect->AnchoredPosition()[axis]; }, set, to, duration);
}

}  // namespace switchback
