#pragma once

#include "engine/scene/component.h"
#include "navigation/ground/ground_behaviour.h"

namespace switchback {

/// Ice: the player's speed and direction lag behind the steering. Everybody else walks as usual.
class SlippyGround : public Component, public IGroundBehaviour {
public:
    void Fields(FieldVisitor& field) override;

    std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& character) override;

private:
    class Handler;

    float _slipTime = 1.0f;  ///< About how many seconds the lag is.
};

}  // namespace switchback
