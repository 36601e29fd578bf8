#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

/// Spins its object at a steady rate.
class AutoRotate : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Vector3 RotationSpeed;  ///< Degrees per second about the object's own axes.

protected:
    void OnFrame() override;
};

}  // namespace switchback
