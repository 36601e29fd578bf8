#pragma once

namespace switchback {

class RectTransform;
class SceneObject;

/// A component that knows how much room it would like. Axis 0 is the width and 1 the height; widths are settled first.
class LayoutContent {
public:
    virtual float PreferredSize(int axis) const = 0;

protected:
    ~LayoutContent() = default;
};

/// The automatic layout: groups place their children and fitters size their objects, only where something has changed.
namespace Layout {

/// Notes that the object's size, content, children or activity changed.
void Invalidate(const SceneObject& object);

/// Carries out what is pending. The engine does this after the late steps.
void Flush();

/// What the object's `LayoutElement` asks for, or else the most that any of its enabled components does.
float PreferredSize(const RectTransform& rect, int axis);

}  // namespace Layout
}  // namespace switchback
