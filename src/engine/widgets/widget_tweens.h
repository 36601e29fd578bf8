#pragma once

#include "engine/tweens/transform_tweens.h"

namespace switchback {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ProgressBar;

// The first argument is the target of each of these.

ValueTween<float> TweenAlpha(const Ref<CanvasGroup>& group, float to, float duration);
ValueTween<float> TweenAlpha(const Ref<Graphic>& graphic, float to, float duration);
ValueTween<Color> TweenColor(const Ref<Graphic>& graphic, Color to, float duration);
ValueTween<float> TweenFillAmount(const Ref<Image>& image, float to, float duration);
ValueTween<float> TweenProgress(const Ref<ProgressBar>& bar, float to, float duration);

ValueTween<Vector2> TweenAnchoredPosition(const Ref<RectTransform>& rect, Vector2 to, float duration);
/// Leaves the other coordinate to whoever else writes it. There is no anchored z.
ValueTween<float> TweenAnchoredPosition(const Ref<RectTransform>& rect, Coordinate coordinate, float to,
                                        float duration);

}  // namespace switchback
