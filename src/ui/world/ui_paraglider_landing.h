#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace switchback {

/// Marks the ground under the glider that it hangs from.
class UIParagliderLanding : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<SceneObject> _uiLine;   ///< A guide line, shown from high up.
    Curve _lineAnimationCurve;  ///< The line's height over time, repeating.

    Ref<Transform> _parentTransform;
    float _length = 0;  ///< Of the curve, in seconds.
};

}  // namespace switchback
