/*
 * Fills a list by cloning a template row. Siblings left from the last fill are queued for
 * destruction, the template is switched off, all clones are made, and then each is filled and
 * switched on in turn. A marker component, attached to the template just for the copying, carries
 * the references into each clone and later tells clones from siblings placed by hand.
 */
#include "ui/kit/ui_utils.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

namespace switchback::UIUtils {
namespace {

void DestroySiblings(const Transform& rowTemplate, bool destroyInstancesOnly) {
    const std::vector<Ref<Transform>> siblings = rowTemplate.Parent()->Children();
    // Walks a copy of the child list, so the loop does not depend on the parent's own list staying
    // unchanged.
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        SceneObject& object = (*sibling)->Owner();
        if (*sibling != &rowTemplate && (!destroyInstancesOnly || object.Find<UIUtilsItem>())) {
            Destroy(object);
        }
    }
}

std::vector<Ref<UIUtilsItem>> CopyRows(SceneObject& rowTemplate, int count, const Objects& templateReferences) {
    const Ref<UIUtilsItem> marker = rowTemplate.Attach<UIUtilsItem>();
    // Set before the first copy, so that each clone's marker arrives with its own counterparts of
    // these references.
    marker->Objects = templateReferences;

    std::vector<Ref<UIUtilsItem>> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(MakeCopy(marker, {.parent = rowTemplate.GetTransform().Parent()}));
        // Names count from 1 while the refresher's index counts from 0: the clone "Row 1" is
        // filled as index 0.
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
    // Comes before the copying, so that the clones start inactive too and none shows before it is
    // filled.
    rowTemplate->Owner().SetActive(false);

    int index = 0;
    for (const Ref<UIUtilsItem>& row : CopyRows(rowTemplate->Owner(), count, templateReferences)) {
        if (refresher) {
            refresher(row->Objects, index++);
        }
        row->Owner().SetActive(true);
    }
}

}  // namespace switchback::UIUtils
