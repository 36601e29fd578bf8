/*
 * Climbs from root canvas to root canvas until none lies outside, and fits rectangles to their
 * parents.
 */
#include "foundation/scene/widget_extenders.h"

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/rect_transform.h"

namespace switchback {

Ref<Canvas> CanvasExtender::SafeRootCanvas(Canvas& canvas) {
    Canvas& root = canvas.Root();
    const Ref<Transform> parent = root.GetTransform().Parent();
    // Begins at the parent because the search includes the object it starts from: it would find
    // `root` again without end.
    const Ref<Canvas> outer = parent ? parent->Owner().FindInParents<Canvas>() : nullptr;
    return outer ? SafeRootCanvas(*outer) : root;
}

void RectLayoutExtender::FitToParent(RectTransform& rect) {
    rect.SetOffsets(Vector2(0.0f), Vector2(0.0f));
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetLocalScale({1.0f, 1.0f, 0.0f});
}

}  // namespace switchback
