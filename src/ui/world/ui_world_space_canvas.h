#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween_target.h"

namespace switchback {

class Billboard;
class Canvas;
class CanvasGroup;

/// Base of the labels that stand in the world and face the camera. One starts hidden; enabling it fades it in.
class UIWorldSpaceCanvas : public Component {
public:
    void SetScaleUp(bool value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float FadeSeconds = 0.1f;
    static constexpr float ScaleUpSeconds = 0.33f;
    static constexpr float ScaledUpSize = 0.0115f;  ///< World units to one canvas unit.

    void SetEnable(bool isEnabled);

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Billboard> _billboard;
    Vector3 _initialScale;
    bool _isScaledUp = false;
    TweenToken _scaleUpTweenTarget;
};

}  // namespace switchback
