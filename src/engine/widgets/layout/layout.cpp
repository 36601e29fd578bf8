/*
 * Gathers the rectangles whose layout is out of date and arranges them later in passes.
 * `Invalidate` fills a set that is kept per engine, and `Flush` empties it, fitting and placing
 * from each noted rectangle downwards. `PreferredSize` is the measuring side, which fitters and
 * groups call while they are being arranged.
 */
#include "engine/widgets/layout/layout.h"

#include "engine/scene/per_engine.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/size_fitter.h"

namespace switchback::Layout {
namespace {

/// A pass that resizes something asks for another. Layouts that feed on each other are cut off until the next frame.
constexpr int MostPasses = 8;

struct PendingLayouts {
    std::set<Ref<RectTransform>> rects;
};

void Arrange(RectTransform& rect, int axis) {
    // The fitter goes first, because the group then divides the length that the rectangle has by
    // now. Children follow their parent for the same reason.
    if (const SizeFitter* fitter = FindEnabled<SizeFitter>(rect.Owner())) {
        fitter->Fit(axis);
    }
    if (const LayoutGroup* group = FindEnabled<LayoutGroup>(rect.Owner())) {
        group->PlaceChildren(axis);
        for (RectTransform* child : group->Members()) {
            Arrange(*child, axis);
        }
    }
}

}  // namespace

void Invalidate(const SceneObject& object) {
    RectTransform* rect = RectTransform::Of(object);
    if (!rect) {
        return;
    }
    if (FindEnabled<LayoutGroup>(object) || FindEnabled<SizeFitter>(object)) {
        PerEngine<PendingLayouts>().rects.emplace(rect);
    }
    // A member's size can change what its group prefers, and so on upwards. The climb ends at the
    // first parent without an enabled group.
    for (RectTransform* parent = rect->ParentRect(); parent && FindEnabled<LayoutGroup>(parent->Owner());
         parent = parent->ParentRect()) {
        PerEngine<PendingLayouts>().rects.emplace(parent);
    }
}

void Flush() {
    PendingLayouts& pending = PerEngine<PendingLayouts>();
    for (int pass = 0; pass < MostPasses && !pending.rects.empty(); ++pass) {
        // Taking the set out leaves an empty one for requests made during this pass, so they wait
        // for the next pass and do not disturb the loop.
        const std::set<Ref<RectTransform>> rects = std::exchange(pending.rects, {});
        // The widths of all the rectangles in the pass come before any height, so a height that
        // depends on a width is measured with the new one.
        for (const int axis : {0, 1}) {
            for (const Ref<RectTransform>& rect : rects) {
                if (rect) {
                    Guarded([&] { Arrange(*rect, axis); });
                }
            }
        }
    }
}

float PreferredSize(const RectTransform& rect, int axis) {
    const LayoutElement* element = FindEnabled<LayoutElement>(rect.Owner());
    // Zero counts as a stated size; only a negative value falls through to the content.
    if (element && element->Preferred()[axis] >= 0.0f) {
        return element->Preferred()[axis];
    }
    float largest = 0.0f;
    for (const auto& component : rect.Owner().Components()) {
        const auto* content = dynamic_cast<const LayoutContent*>(component.get());
        if (content && component->Enabled()) {
            // Contents of 80 and 120 give 120, and an object without any enabled content gives 0.
            largest = std::max(largest, content->PreferredSize(axis));
        }
    }
    return largest;
}

}  // namespace switchback::Layout
