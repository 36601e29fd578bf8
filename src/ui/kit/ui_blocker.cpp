/*
 * Builds a transparent panel that catches touches over a whole canvas. Each function builds on the
 * one before: the first makes the panel, the second adds a button that destroys it, and the third
 * adds a task that ends on a tap or a cancellation.
 */
#include "ui/kit/ui_blocker.h"

#include "engine/scene/scene.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"

namespace switchback::UIUtils {
namespace {

constexpr int BlockerSortingOrder = 30000;

}  // namespace

Ref<SceneObject> CreateBlocker(const Ref<Transform>& target) {
    // Inactive parents count too, so a target on a hidden screen still finds its canvas.
    Canvas& root = target->Owner().FindInParents<Canvas>(Inactive::Include)->Root();
    const Ref<SceneObject> blocker = SceneObject::Create("Blocker", root.GetTransform());
    blocker->SetLayer(root.Owner().Layer());

    const Ref<RectTransform> rect = blocker->Attach<RectTransform>();
    // Anchors in opposite corners with no extra size make the panel follow its parent's size.
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));

    const Ref<Canvas> canvas = blocker->Attach<Canvas>();
    canvas->SetOverridesSorting(true);
    canvas->SetSortingOrder(BlockerSortingOrder);
    blocker->Attach<CanvasRaycaster>();

    const Ref<Image> image = blocker->Attach<Image>();
    image->SetColor(Colors::Clear);
    image->SetCatchesTouches(true);
    return blocker;
}

Ref<SceneObject> CreateBlocker(const Ref<Transform>& target, Ref<Button>& button) {
    const Ref<SceneObject> blocker = CreateBlocker(target);
    button = blocker->Attach<Button>();
    button->Clicked().Subscribe(blocker, [blocker] { Destroy(blocker); });
    return blocker;
}

Task<> CreateBlockerAsync(const Ref<Transform>& target, const CancellationToken& cancellationToken) {
    Ref<Button> button;
    const Ref<SceneObject> blocker = CreateBlocker(target, button);
    const TaskSource<> done;
    const auto finish = [blocker, done] {
        // The panel may be gone already: the button's first handler destroys it on a tap as well,
        // and a cancellation can follow a tap.
        if (blocker) {
            Destroy(blocker);
        }
        done.SetResult();
    };
    button->Clicked().Subscribe(blocker, finish);
    cancellationToken.WhenCancelled(finish);
    return done.GetTask();
}

}  // namespace switchback::UIUtils
