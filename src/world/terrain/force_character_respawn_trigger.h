#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Respawns the player who enters this object's trigger.
class ForceCharacterRespawnTrigger : public Component {
protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    long _awakeFrameCount = 0;
};

}  // namespace switchback
