#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace switchback {

class FieldReader;

/// Distances from the four edges of a rectangle, inwards. In content: one number, [x, y] or [left, bottom, right, top].
struct Padding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    Vector2 Low() const { return {left, bottom}; }
    Vector2 High() const { return {right, top}; }
    Rect Inset(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Low(), rect.Max() - High()); }

    bool operator==(const Padding&) const = default;
};

void ReadField(Padding& padding, const FieldReader& reader);

/// A transform with a rectangle, y up, that hangs from its parent's rectangle.
///
/// The two anchors are fractions of the parent and span a reference box. The rectangle is that box's size plus
/// `SizeDelta`, and its pivot, which is the transform's position, lies `AnchoredPosition` away from the same fraction
/// of the box. A parent without a rectangle counts as a point. Content writes all this as "rect": see docs/widgets.md.
class RectTransform : public Transform {
public:
    void Fields(FieldVisitor& field) override;
    /// Rectangles are in place before any other component is created.
    int StepOrder() const override { return -30000; }

    /// The object's transform as a rectangle; null when it is a plain one.
    static RectTransform* Of(const SceneObject& object) { return dynamic_cast<RectTransform*>(&object.GetTransform()); }
    /// Null when the parent is missing or has no rectangle.
    RectTransform* ParentRect() const;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);

    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Assign(_pivot, pivot); }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Assign(_anchoredPosition, position); }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { Assign(_sizeDelta, size); }

    /// From the lower left anchor to the lower left corner. Setting it leaves the opposite corner where it is.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// From the upper right anchor to the upper right corner.
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    /// Takes this width (axis 0) or height (axis 1) whatever the anchors.
    void SetLength(int axis, float length);
    /// In the transform's own space, with the pivot at the origin.
    Rect LocalRect() const;

    /// Bottom left, top left, top right, bottom right. On an overlay canvas the world is the screen, in pixels.
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldCenter() const;

    /// Moves onto the centre of `other` and takes its width and height as the size delta.
    void Cover(const RectTransform& other);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPositionWritten() override;
    void OnAncestryChanged() override;
    void OnChildrenChanged() override;

private:
    Rect AnchorBox() const;
    void Assign(Vector2& property, Vector2 value);
    /// Derives the position anew and, when the rectangle has changed, passes that on to those who depend on it.
    void Settle();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};

    Rect _settledRect;
};

/// Applies the "rect" key of a content object, giving the object a `RectTransform` if it has none.
void ReadRect(SceneObject& object, const FieldReader& reader);

}  // namespace switchback
