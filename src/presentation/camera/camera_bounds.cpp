/*
 * Keeps a position within a set of flat level rectangles and tracks which group of them is
 * current. A group collects its rectangles when created and makes itself current; destroying it
 * clears that again. The current group is held per engine.
 */
#include "presentation/camera/camera_bounds.h"

#include "engine/scene/per_engine.h"
#include "engine/scene/scene.h"

namespace switchback {
namespace {

struct CurrentGroup {
    Ref<CameraBoundsGroup> group;
};

}  // namespace

Vector3 CameraBounds::GetClosestPoint(std::span<const Ref<CameraBounds>> list, Vector3 position) {
    Vector3 best = Horizontal(position);
    float bestDistance = Infinity;
    for (const Ref<CameraBounds>& bounds : list) {
        if (!bounds) {
            continue;
        }
        const Vector3 point = bounds->Bounds().ClosestPoint(position);
        const float distance = LengthSquared(Horizontal(point - position));
        // At distance 0 the position lies over the rectangle, and the higher one wins: of two at
        // heights 0 and 3, the point at 3. Equal distances above 0 keep the earlier entry.
        if (distance < bestDistance || (distance == 0.0f && point.y > best.y)) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

Bounds CameraBounds::Bounds() const {
    // The size has no height, so every closest point lies at the object's own height. The absolute
    // value keeps a mirrored scale from giving a negative size.
    return {GetTransform().Position(), Horizontal(Abs(GetTransform().LocalScale()))};
}

Ref<CameraBoundsGroup> CameraBoundsGroup::Current() {
    const Ref<CameraBoundsGroup>& group = PerEngine<CurrentGroup>().group;
    return group ? group : nullptr;
}

void CameraBoundsGroup::SetCurrent(Ref<CameraBoundsGroup> group) {
    PerEngine<CurrentGroup>().group = std::move(group);
}

void CameraBoundsGroup::OnCreate() {
    if (const Ref<CameraBoundsGroup> older = Current(); older && older != this) {
        LogWarning("Multiple CameraBoundsGroup registered in the scene.");
        // The older group clears the current one as it is destroyed, so this group must be set
        // only afterwards.
        DestroyNow(older);
    }
    _cameraBoundsList = Owner().FindAllInChildren<CameraBounds>();
    SetCurrent(this);
}

}  // namespace switchback
