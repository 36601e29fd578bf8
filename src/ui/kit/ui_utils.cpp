#include "ui/kit/ui_utils.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"

namespace switchback::UIUtils {
namespace {

constexpr int BlockerSortingOrder = 30000;

void DestroySiblings(const Transform& rowTemplate, bool destroyInstancesOnly) {
    const std::vector<Ref<Transform>> siblings = rowTemplate.Parent()->Children();
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        SceneObject& object = (*sibling)->Owner();
        if (*sibling != &rowTemplate && (!destroyInstancesOnly || object.Find<UIUtilsItem>())) {
            Destroy(object);
        }
    }
}

std::vector<Ref<UIUtilsItem>> CopyRows(SceneObject& rowTemplate, int count, const Objects& templateReferences) {
    const Ref<UIUtilsItem> marker = rowTemplate.Attach<UIUtilsItem>();
    marker->Objects = templateReferences;

    std::vector<Ref<UIUtilsItem>> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(MakeCopy(marker, {.parent = rowTemplate.GetTransform().Parent()}));
        rows.back()->Owner().SetName(fmt::format("{} {}", rowTemplate.Name(), i + 1));
    }
    // At once: a second refresh in this frame would copy the old marker along with its own.
    DestroyNow(marker);
    return rows;
}

}  // namespace

void UIUtilsItem::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("Objects", Objects);
}

void RefreshRows(const Ref<Transform>& rowTemplate, int count,
                 const std::function<void(const Objects&, int)>& refresher, bool destroyInstancesOnly,
                 const Objects& templateReferences) {
    DestroySiblings(*rowTemplate, destroyInstancesOnly);
    rowTemplate->Owner().SetActive(false);

    int index = 0;
    for (const Ref<UIUtilsItem>& row : CopyRows(rowTemplate->Owner(), count, templateReferences)) {
        if (refresher) {
            refresher(row->Objects, index++);
        }
        row->Owner().SetActive(true);
    }
}

Ref<SceneObject> CreateBlocker(const Ref<Transform>& target) {
    Canvas& root = target->Owner().FindInParents<Canvas>(Inactive::Include)->Root();
    const Ref<SceneObject> blocker = SceneObject::Create("Blocker", root.GetTransform());
    blocker->SetLayer(root.Owner().Layer());

    const Ref<RectTransform> rect = blocker->Attach<RectTransform>();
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
