/*
 * Shapes a CapsuleController from the agent type and passes each frame's motion to it. Without a
 * controller, a flag is set that makes the base class refuse orders.
 */
#include "navigation/navigators/capsule_controller_navigator.h"

#include "engine/navmesh/nav_mesh_settings.h"
#include "engine/scene/time.h"

namespace switchback {
namespace {

constexpr float SkinWidth = 0.05f;

/// Keeps a standing controller pressed against the ground.
constexpr float GroundingSpeed = 1.0f;

}  // namespace

void CapsuleControllerNavigator::ApplyMove(const Vector3& motion) {
    const bool isPressed = Physics::IsAutomatic() && IsGrounded();
    _controller->Move(isPressed ? motion + Vectors::Down * (GroundingSpeed * Time::Delta()) : motion);
}

void CapsuleControllerNavigator::OnCreate() {
    _controller = Owner().Find<CapsuleController>();
    if (!_controller) {
        _hasNoCharacterComponent = true;
        return;
    }
    const NavAgentType& agent = AgentType();
    _controller->SetSkinWidth(SkinWidth);
    // The skin adds 0.05 at the top and the bottom, so body and skin together are CharacterHeight
    // tall.
    _controller->SetHeight(CharacterHeight - 2.0f * SkinWidth);
    _controller->SetCenter(Vectors::Up * (CharacterHeight * 0.5f));
    _controller->SetSlopeLimit(agent.slope);
    _controller->SetStepOffset(agent.climb);
    _controller->SetOverlapRecovery(true);
    // Must follow SetSkinWidth, whose value it subtracts: a radius of 0.5 is set as 0.45.
    SetColliderRadius(agent.radius);
    CharacterNavigator::OnCreate();
}

void CapsuleControllerNavigator::OnDestroy() {
    CharacterNavigator::OnDestroy();
    _hasNoCharacterComponent = true;
}

}  // namespace switchback
