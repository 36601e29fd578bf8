/*
 * Shapes a CharacterMover from the agent type before the base class sets itself up. If there is
 * none, the flag keeps the navigator idle.
 */
#include "navigation/navigators/character_movement_navigator.h"

#include "engine/navmesh/nav_mesh_settings.h"

namespace switchback {

void CharacterMovementNavigator::OnCreate() {
    _mover = Owner().Find<CharacterMover>();
    if (!_mover) {
        _hasNoCharacterComponent = true;
        return;
    }
    const NavAgentType& agent = AgentType();
    _mover->SetHeight(CharacterHeight);
    _mover->SetSlopeLimit(agent.slope);
    _mover->SetStepOffset(agent.climb);
    _mover->SetRadius(agent.radius);
    CharacterNavigator::OnCreate();
}

void CharacterMovementNavigator::OnDestroy() {
    CharacterNavigator::OnDestroy();
    // Set after the base cleanup, so that later orders are refused.
    _hasNoCharacterComponent = true;
}

}  // namespace switchback
