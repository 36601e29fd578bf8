/*
 * Builds an image's quads in one of three ways: sliced for a sprite with a border, partly filled
 * when a fill direction is set, or as one whole quad. The setters drop the cached shape only on a
 * real change, and a new sprite also invalidates the layout, since the preferred size comes from
 * it.
 */
#include "engine/widgets/graphics/image.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

namespace switchback {

void Image::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("sprite", _sprite);
    field("keepAspect", _keepAspect);
    field("borderScale", _borderScale);
    field("fill", _fill);
    field("fillAmount", _fillAmount);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        InvalidateShape();
        Layout::Invalidate(Owner());
    }
}

void Image::SetFillAmount(float amount) {
    // Both sides are clamped, so setting 1.5 on a full image rebuilds nothing.
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) {
        InvalidateShape();
    }
}

float Image::PreferredSize(int axis) const {
    // A sliced sprite can be stretched to suit, so it asks for no size of its own.
    return _sprite && !IsSliced() ? _sprite->Size()[axis] : 0.0f;
}

void Image::BuildShape(WidgetMesh& mesh, const Rect& rect, float /*pixelsPerUnit*/) const {
    if (IsSliced()) {
        AddSliced(mesh, rect, *_sprite, _borderScale);
        return;
    }
    // The aspect is fitted before the fill, so the fill amount is a share of the picture and not
    // of the rectangle round it.
    const WidgetQuad whole =
        _sprite ? MakeQuad(_keepAspect ? FitAspect(rect, _sprite->Size()) : rect, _sprite->Uvs(), _sprite->GetTexture())
                : MakeQuad(rect, WholeTexture, nullptr);
    if (_fill) {
        AddFilled(mesh, whole, *_fill, _fillAmount);
    } else {
        mesh.push_back(whole);
    }
}

bool Image::IsSliced() const {
    if (!_sprite || _fill) {
        return false;
    }
    const SpriteBorder& border = _sprite->Border();
    return border.left + border.bottom + border.right + border.top > 0.0f;
}

}  // namespace switchback
