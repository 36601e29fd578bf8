#pragma once

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "navigation/ground/ground_behaviour.h"

namespace switchback {

/// Feels for the ground under a character in every frame, and lets that ground's behaviours act on it.
class GroundBehaviourDetector : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// How far below the feet the ground is still felt.
    float RaycastMaxDistance() const { return _raycastMaxDistance; }
    void SetRaycastMaxDistance(float distance) { _raycastMaxDistance = distance; }

    /// Nothing in the air, and while disabled.
    const std::optional<RayHit>& CurrentGroundHit() const { return _currentGroundHit; }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    struct ActiveBehaviour {
        Ref<IGroundBehaviour> behaviour;
        IGroundBehaviourHandler* handler;
    };

    void EnterGround(const Collider& ground);
    void LeaveGround();
    void UpdateBehaviours();

    float _raycastMaxDistance = 0.2f;

    std::optional<RayHit> _currentGroundHit;
    ObjectId _currentColliderID = 0;
    std::vector<ActiveBehaviour> _groundBehaviours;
    std::map<std::type_index, std::unique_ptr<IGroundBehaviourHandler>> _handlers;
};

}  // namespace switchback
