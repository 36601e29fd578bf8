#pragma once

#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/graphics/image_shapes.h"
#include "engine/widgets/layout/layout.h"

namespace switchback {

class Sprite;

/// A sprite, or without one a plain rectangle. A sprite with a border is sliced, unless the image is a filled one.
class Image : public Graphic, public LayoutContent {
public:
    void Fields(FieldVisitor& field) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    /// How much of a filled image shows. Clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    float PreferredSize(int axis) const override;

protected:
    void BuildShape(WidgetMesh& mesh, const Rect& rect, float pixelsPerUnit) const override;

private:
    bool IsSliced() const;

    std::shared_ptr<Sprite> _sprite;
    bool _keepAspect = false;
    float _borderScale = 1.0f;  ///< Canvas units to one pixel of the sprite's border.
    std::optional<FillDirection> _fill;
    float _fillAmount = 1.0f;
};

}  // namespace switchback
