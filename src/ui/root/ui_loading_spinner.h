#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace switchback {

class CanvasGroup;
class RectMask;

/// Turns while it is enabled, and fills from the bottom over the time that the wait is expected to take.
class UILoadingSpinner : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Real seconds.
    float ETA() const { return _eta; }
    void SetETA(float seconds) { _eta = seconds; }

    /// The share of its height that the mask on its object lets through.
    float Progress() const;
    void SetProgress(float progress);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween FillUp(float duration, Ease ease);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Transform> _rotationPivotTransform;
    float _eta = 20.0f;

    Ref<RectMask> _rectMask2D;
    float _height = 0.0f;
    Tween _progressTween;
};

}  // namespace switchback
