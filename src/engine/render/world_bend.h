#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

/// While enabled, makes the world curve down beyond its pivot, in the pictures of cameras that have an enabled
/// CameraBend. Only the picture changes: positions, physics and the camera's conversions stay straight.
class WorldBend : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Without a pivot, the object itself serves.
    void SetPivot(Ref<Transform> pivot) { _pivot = std::move(pivot); }

    /// 0 is flat. At 10, ground that lies 20 units beyond the pivot sinks by 2.
    float BendSize() const { return _bendSize; }
    void SetBendSize(float size) { _bendSize = size; }

    /// When manual, changes show only after Update(); otherwise that runs in every late step.
    void SetManual(bool isManual) { _isManual = isManual; }

    void Update();

protected:
    void OnEnable() override { Update(); }
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Ref<Transform> _pivot;
    float _bendSize = 0.0f;
    bool _isManual = false;
};

/// While enabled, the camera on its object shows the world bent, and culls it accordingly.
class CameraBend : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCameraBends(bool bends) const;
};

}  // namespace switchback
