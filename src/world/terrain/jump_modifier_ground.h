#pragma once

#include "engine/scene/component.h"
#include "navigation/ground/ground_behaviour.h"

namespace switchback {

/// Changes the strength of the jumps that start from it.
class JumpModifierGround : public Component, public IGroundBehaviour {
public:
    void Fields(FieldVisitor& field) override;

    std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& character) override;

private:
    class Handler;

    float _value = 1.0f;
};

}  // namespace switchback
