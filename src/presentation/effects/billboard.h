#pragma once

#include "engine/scene/transform.h"

namespace switchback {

/// Keeps its object turned the way that the main camera looks.
class Billboard : public Component {
public:
    /// `Vertical` stays upright. `Static` keeps the direction that it had, however its parent turns.
    enum class ModeType { Default, Vertical, Static };

    void Fields(FieldVisitor& field) override;
    int StepOrder() const override;

protected:
    void OnLateFrame() override;

private:
    bool FindCamera();
    void Orient();

    ModeType _mode = ModeType::Default;
    bool _isStatic = false;  ///< For scenery that never moves: it is turned once, and the component then goes.

    Ref<Transform> _cameraTransform;
    Vector3 _initialForward;
};

}  // namespace switchback
