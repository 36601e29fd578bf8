#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace switchback {

class CanvasGroup;
class ColorOverTime;
class Image;
class TextLabel;

/// The progress of a download. It fades in when enabled and out when disabled.
class UILoadingBar : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// 0..1.
    float Percent() const;
    void SetPercent(float percent);
    /// Bytes.
    std::int64_t MaxValue() const { return _maxValue; }
    void SetMaxValue(std::int64_t maxValue);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WriteText();

    Ref<Image> _fillImage;
    Ref<TextLabel> _text;
    Ref<ColorOverTime> _colorOverTime;

    Ref<CanvasGroup> _canvasGroup;
    std::int64_t _maxValue = 1;
};

}  // namespace switchback
