#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "navigation/ground/ground_behaviour.h"

namespace switchback {

class Navigator;

/// Pushes the characters that stand on it. Disabling it lets them go until they step on it anew.
class ConveyorBeltGround : public Component, public IGroundBehaviour {
public:
    void Fields(FieldVisitor& field) override;

    std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& character) override;

private:
    class Handler;

    Routine Push(Ref<Navigator> navigator);

    Vector3 _velocity = Vectors::Forward;  ///< Along the belt's own axes.
};

}  // namespace switchback
