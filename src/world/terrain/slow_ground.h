#pragma once

#include "navigation/ground/ground_behaviour.h"
#include "navigation/service/navigation_markers.h"

namespace switchback {

/// Mud: it caps the speed of those who step on it, also for afterwards, and makes paths across it dear.
class SlowGround : public Component, public IGroundBehaviour, public INavBuildSourceProvider {
public:
    static constexpr float SpeedOverride = 2.0f;

    void Fields(FieldVisitor& field) override;

    std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& character) override;
    NavMeshSource BuildSource() const override;

private:
    class Handler;

    bool _ignorePlayer = true;
};

}  // namespace switchback
