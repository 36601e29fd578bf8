#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "navigation/ground/ground_behaviour.h"

namespace switchback {

class Navigator;

/// Carries the characters that stand on it, and spares them gravity meanwhile. It is enabled only while it has any.
class PlatformGround : public Component, public IGroundBehaviour {
public:
    std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& character) override;

    bool HasCharacter() const { return !_navigatorsInContact.empty(); }

    void RegisterNavigator(Navigator& navigator);
    /// The navigator may have been destroyed by now.
    void UnregisterNavigator(const Ref<Navigator>& navigator);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    class Handler;

    std::vector<Ref<Navigator>> _navigatorsInContact;
    Vector3 _lastPosition;
};

}  // namespace switchback
