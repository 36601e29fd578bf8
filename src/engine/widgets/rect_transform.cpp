/*
 * Derives each rectangle from its parent's and keeps the transform's position in step. Setters go
 * through Assign, which runs Settle on a change; Settle stores the position and, if the local
 * rectangle differs from the last one, settles the children and invalidates layout and canvas.
 * OnPositionWritten goes the other way and works out the anchored position from the local one.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/layout/layout.h"

namespace switchback {

void RectTransform::Fields(FieldVisitor& field) {
    Transform::Fields(field);
    field("anchorMin", _anchorMin);
    field("anchorMax", _anchorMax);
    field("pivot", _pivot);
    field("anchoredPosition", _anchoredPosition);
    field("sizeDelta", _sizeDelta);
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent().Get());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Assign(_anchorMin, min);
    Assign(_anchorMax, max);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size goes first, as the position is reckoned from the new size delta. Offsets of 10 and
    // -30 on an axis with pivot 0.5 give a size delta of -40 and a position of 10 - 20 = -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Vector2 RectTransform::Size() const {
    return _anchorMin == _anchorMax ? _sizeDelta : AnchorBox().Size() + _sizeDelta;
}

void RectTransform::SetLength(int axis, float length) {
    Vector2 delta = _sizeDelta;
    // With anchors 0 and 1 in a parent 400 wide, a length of 300 needs a size delta of -100.
    delta[axis] = length - AnchorBox().Size()[axis];
    SetSizeDelta(delta);
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return PointToWorld(Vector3(rect.PointAt({x, y}), 0.0f)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vector3 RectTransform::WorldCenter() const {
    return PointToWorld(Vector3(LocalRect().Center(), 0.0f));
}

void RectTransform::Cover(const RectTransform& other) {
    SetPosition(other.WorldCenter());
    SetSizeDelta(other.Size());
}

void RectTransform::OnCreate() {
    Settle();
}

void RectTransform::OnEnable() {
    // Settle skips the invalidation while the object is inactive, so it is made up for here.
    Layout::Invalidate(Owner());
    Canvas::Invalidate(Owner());
}

void RectTransform::OnDisable() {
    Layout::Invalidate(Owner());
}

void RectTransform::OnPositionWritten() {
    _anchoredPosition = Vector2(LocalPosition()) - AnchorBox().PointAt(_pivot);
}

void RectTransform::OnAncestryChanged() {
    Settle();
    if (const Ref<Canvas> canvas = Owner().Find<Canvas>()) {
        canvas->OnAncestryChanged();
    }
}

void RectTransform::OnChildrenChanged() {
    Layout::Invalidate(Owner());
    Canvas::Invalidate(Owner());
}

Rect RectTransform::AnchorBox() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        return {};
    }
    const Rect area = parent->LocalRect();
    const Vector2 corner = area.PointAt(_anchorMin);
    const Vector2 size = area.Size() * (_anchorMax - _anchorMin);
    return {corner.x, corner.y, size.x, size.y};
}

void RectTransform::Assign(Vector2& property, Vector2 value) {
    // Checked before storing, so a throw leaves the property as it was.
    if (!IsFinite(value)) {
        throw ArgumentError(fmt::format("The rectangle given to '{}' is not finite.", Name()));
    }
    if (std::exchange(property, value) != value) {
        Settle();
    }
}

void RectTransform::Settle() {
    StoreLocalPosition(Vector3(AnchorBox().PointAt(_pivot) + _anchoredPosition, LocalPosition().z));

    const Rect rect = LocalRect();
    // Children hang from the local rectangle, whose origin is the pivot, so a mere move leaves
    // their local positions valid and ends here.
    if (std::exchange(_settledRect, rect) == rect) {
        return;
    }
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&Child(i))) {
            child->Settle();
        }
    }
    if (Owner().IsActiveInHierarchy()) {
        Layout::Invalidate(Owner());
        Canvas::Invalidate(Owner());
    }
}

}  // namespace switchback
