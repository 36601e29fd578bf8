#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace switchback {

/// A level rectangle over which the free camera may roam: its object's position, and its local scale in x and z.
class CameraBounds : public Component {
public:
    /// On the highest rectangle that holds the position seen from above, or else on the nearest. With no rectangles,
    /// the position at height 0.
    static Vector3 GetClosestPoint(std::span<const Ref<CameraBounds>> list, Vector3 position);

    switchback::Bounds Bounds() const;
};

/// The camera bounds on and under its object. A scene has one; a second replaces the first.
class CameraBoundsGroup : public Component {
public:
    static Ref<CameraBoundsGroup> Current();
    static void SetCurrent(Ref<CameraBoundsGroup> group);

    Vector3 GetClosestPoint(Vector3 position) const {
        return CameraBounds::GetClosestPoint(_cameraBoundsList, position);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override { SetCurrent(nullptr); }

private:
    std::vector<Ref<CameraBounds>> _cameraBoundsList;
};

}  // namespace switchback
