/*
 * Makes the animation classes known to the type registry, one call for each class. Plain data such
 * as the nodes of a RigPose and interfaces such as IVisibilityTriggerHandler are not entered.
 */
#include "navigation/types.h"

#include "engine/assets/type_registry.h"
#include "navigation/animation/animation_event_utils.h"
#include "navigation/animation/animator_switches.h"
#include "navigation/animation/auto_rotate.h"
#include "navigation/animation/character_animation.h"
#include "navigation/animation/character_animation_info.h"
#include "navigation/animation/character_head_animation.h"
#include "navigation/animation/character_state_machine.h"
#include "navigation/animation/material_property_animator.h"
#include "navigation/animation/navigator_character_animation_target.h"
#include "navigation/animation/rig_pose.h"
#include "navigation/animation/visibility_trigger.h"

namespace switchback {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationEventUtils>();
    // The list is alphabetical and not ordered by inheritance: this class comes before its base,
    // VisibilityTrigger. Both are entered, since each can be used as a component in its own right.
    types.Add<AutoInitializeVisibilityTrigger>();
    types.Add<AutoRotate>();
    types.Add<CharacterAnimation>();
    types.Add<CharacterAnimationInfo>();
    types.Add<CharacterHeadAnimation>();
    types.Add<CharacterStateMachine>();
    types.Add<MaterialPropertyAnimator>();
    types.Add<NavigatorCharacterAnimationTarget>();
    types.Add<RigPose>();
    types.Add<SetDisableStateMachine>();
    types.Add<SetInactiveStateMachine>();
    types.Add<VisibilityTrigger>();
}

}  // namespace switchback
