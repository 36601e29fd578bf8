/*
 * Walks the objects under a root canvas depth first and hands each enabled graphic the sum of what
 * lies above it. The context is passed by value, so what an object changes reaches its descendants
 * but not its siblings.
 */
#include "engine/widgets/canvas/canvas_walk.h"

#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/canvas/rect_mask.h"
#include "engine/widgets/graphics/graphic.h"

namespace switchback {
namespace {

// The result is upright even when the rectangle is turned: a 10 x 10 square at 45 degrees gets a
// box about 14.1 wide.
Rect BoxAround(const Rect& rect, const Matrix4& matrix) {
    Vector2 low(Infinity);
    Vector2 high(-Infinity);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point(MultiplyPoint(matrix, Vector3(rect.PointAt(corner), 0.0f)));
        low = Min(low, point);
        high = Max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

void ApplyMask(const SceneObject& object, CanvasContext& context) {
    const RectMask* mask = FindEnabled<RectMask>(object);
    if (const RectTransform* rect = mask ? RectTransform::Of(object) : nullptr) {
        const Rect opening = mask->GetPadding().Inset(rect->LocalRect());
        // An opening that padding has turned inside out must not reach BoxAround, which would sort
        // its corners into a proper box.
        const Rect box = opening.IsEmpty() ? Rect() : BoxAround(opening, context.toRoot);
        context.clip = context.clip ? context.clip->Intersection(box) : box;
    }
}

void Walk(const SceneObject& object, CanvasContext context, Faded faded,
          const std::function<void(Graphic&, const CanvasContext&)>& visit) {
    if (const Canvas* canvas = object.Find<Canvas>().Get()) {
        if (!canvas->IsActiveAndEnabled()) {
            return;
        }
        // Replaced rather than inherited, so each canvas answers for its own graphics.
        context.hasRaycaster = FindEnabled<CanvasRaycaster>(object) != nullptr;
        if (canvas->OverridesSorting()) {
            context.sortingCanvas = canvas;
            // A canvas that overrides sorting escapes the masks above it, but keeps their groups'
            // alpha.
            context.clip.reset();
        }
    }
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(object)) {
        context.alpha *= group->Alpha();
        context.groupsCatchTouches = context.groupsCatchTouches && group->CatchesTouches();
        if (faded == Faded::Skip && context.alpha <= 0.0f) {
            return;
        }
    }
    if (Graphic* graphic = FindEnabled<Graphic>(object)) {
        visit(*graphic, context);
    }
    // Comes after the visit, so a mask clips what is under its object and not the graphic on the
    // object itself.
    ApplyMask(object, context);

    // Kept aside because the loop overwrites the context's matrix for each child.
    const Matrix4 toRoot = context.toRoot;
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i) {
        const Transform& child = object.GetTransform().Child(i);
        if (child.Owner().IsActiveInHierarchy()) {
            // From local poses: a camera's canvas is tiny and far from the origin, where world positions are coarse.
            context.toRoot = toRoot * ComposeMatrix(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
            Walk(child.Owner(), context, faded, visit);
        }
    }
}

}  // namespace

void WalkCanvas(const Canvas& root, Faded faded, const std::function<void(Graphic&, const CanvasContext&)>& visit) {
    // The matrix starts as identity, which makes the root's own space the one that all matrices
    // and clips refer to.
    Walk(root.Owner(), {.sortingCanvas = &root}, faded, visit);
}

}  // namespace switchback
