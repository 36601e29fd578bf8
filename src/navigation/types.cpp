/*
 * Enters this folder's concrete components in the type registry by one explicit call each, then
 * passes the same registry on to the animation types. Nothing is collected automatically here, so
 * a new component needs both its include above and its own line below.
 */
#include "navigation/types.h"

#include "engine/assets/type_registry.h"
#include "navigation/ground/conveyor_belt_ground.h"
#include "navigation/ground/footstep_ground_sfx.h"
#include "navigation/ground/footstep_source_sfx.h"
#include "navigation/ground/ground_behaviour_detector.h"
#include "navigation/ground/platform_ground.h"
#include "navigation/navigators/agent_navigator.h"
#include "navigation/navigators/capsule_controller_navigator.h"
#include "navigation/navigators/character_movement_navigator.h"
#include "navigation/navigators/dummy_navigator.h"
#include "navigation/places/navigation_position_group.h"
#include "navigation/places/navigation_queue.h"
#include "navigation/service/navigation.h"
#include "navigation/service/navigation_markers.h"

namespace switchback {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<AgentNavigator>();
    types.Add<CapsuleControllerNavigator>();
    types.Add<CharacterMovementNavigator>();
    types.Add<DummyNavigator>();
    types.Add<Navigation>();
    types.Add<NavigationArea>();
    types.Add<NavigationIgnore>();
    types.Add<NavigationPit>();
    types.Add<NavigationPositionGroup>();
    types.Add<NavigationQueue>();
    types.Add<FootstepGroundSFX>();
    types.Add<FootstepSourceSFX>();
    types.Add<ConveyorBeltGround>();
    types.Add<GroundBehaviourDetector>();
    types.Add<PlatformGround>();
    // The animation types are defined in another source but join through this call, so whoever
    // calls this function gets both sets and need not register them separately.
    RegisterAnimationTypes(types);
}

}  // namespace switchback
