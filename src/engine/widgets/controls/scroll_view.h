#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/widgets/pointer/pointer_event.h"
#include "engine/widgets/widget.h"

namespace switchback {

/// Lets a finger drag a large content rectangle about inside the content's parent, the view. The content coasts on and
/// springs back from beyond its ends, in real time.
class ScrollView : public Widget, public DragListener {
public:
    explicit ScrollView(bool horizontal = false) : _horizontal(horizontal), _vertical(!horizontal) {}

    void Fields(FieldVisitor& field) override;

    const Ref<RectTransform>& GetContent() const { return _content; }
    RectTransform& View() const;

    bool ScrollsHorizontally() const { return _horizontal; }
    bool ScrollsVertically() const { return _vertical; }

    /// Of the content, in the view's units per second.
    Vector2 Velocity() const { return _velocity; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right; beyond that it is overshooting.
    Vector2 NormalizedPosition() const;
    /// An axis on which this moves the content stops coasting.
    void SetNormalizedPosition(Vector2 position);
    /// The same for one axis: 0 is x and 1 is y.
    void SetNormalizedPosition(int axis, float position);
    /// Raised in the late step, with the normalised position, when the content has moved.
    Event<Vector2>& ValueChanged() { return _valueChanged; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    /// Makes the graphic on its object catch touches.
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Moves the content for one frame in which no finger holds it.
    virtual void Coast(float seconds);

    bool IsDragging() const { return _pointerId.has_value(); }
    std::optional<Vector2> PointInView(const PointerEvent& event) const;
    /// Adds to the content's anchored position without disturbing a drag in progress or the velocity.
    void ShiftContent(Vector2 offset);

private:
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    /// The content's box in the view's space, grown to at least the view's size.
    Rect ContentBox() const;
    /// How far the content would lie beyond its ends after moving by `move`.
    Vector2 Overshoot(Vector2 move) const;

    Ref<RectTransform> _content;
    bool _horizontal;
    bool _vertical;
    bool _elastic = true;

    std::optional<int> _pointerId;
    Vector2 _dragStartPoint;
    Vector2 _dragStartPosition;
    Vector2 _previousPosition;
    Vector2 _velocity;
    Event<Vector2> _valueChanged;
};

}  // namespace switchback
