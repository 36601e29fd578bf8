#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace switchback {

class Button;
class CanvasGroup;
class Image;
class ItemData;
class Material;
class RectTransform;
class TextLabel;

/// An item's icon and count.
class UIItem : public Component {
public:
    static constexpr float MaxAnimationDuration = 1.5f;
    static constexpr float TimePerItem = 0.07f;
    static constexpr float AnimTime = 0.06f;  ///< One move of the shake.
    static constexpr float AnimAmplitude = 10.0f;

    void Fields(FieldVisitor& field) override;

    const Ref<ItemData>& Data() const { return _data; }
    void SetData(const Ref<ItemData>& data);

    /// The count that it shows or is counting to; never negative.
    int Count() const { return _count; }
    void SetCount(int count);
    void SetCountInstant(int count);
    int DisplayedCount() const { return _displayedCount; }
    void SetDisplayedCount(int count) { _displayedCount = count; }
    bool IsAnimationRunning() const { return _displayedCount != _count; }

    Ref<Transform> IconTransform() const;
    const Ref<switchback::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }

    void SetInsufficientColors(bool value);
    void SetFullFeedback();
    /// Shakes the counter after half a second.
    Routine NotEnoughItemsAnim();

protected:
    void OnCreate() override;

private:
    void Write(int count);

    Ref<Image> _icon;
    Ref<TextLabel> _countText;
    Ref<ItemData> _data;
    Ref<switchback::CanvasGroup> _canvasGroup;
    Ref<RectTransform> _rectTransform;
    Ref<Button> _previewButton;  ///< Optional; shown while the amount is insufficient.
    std::shared_ptr<Material> _fullCountFontMaterial;

    Color _defaultCountColor = Colors::White;
    std::shared_ptr<Material> _defaultCountFontMaterial;
    int _count = 0;
    int _displayedCount = 0;
    ValueTween<int> _tween;
    bool _notEnoughAnimationRunning = false;
};

}  // namespace switchback
