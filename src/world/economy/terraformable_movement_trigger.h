#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class HikerAI;

/// Rough ground on a tile: it slows and tires the hikers in its trigger.
class TerraformableMovementTrigger : public Component {
public:
    static constexpr float MoveSpeedMultiplier = 0.5f;
    static constexpr float StaminaConsumptionMultiplier = 2.0f;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    std::vector<Ref<HikerAI>> _hikersInside;
};

}  // namespace switchback
