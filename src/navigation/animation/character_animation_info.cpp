/*
 * Maps actions to animator states for one kind of character and lists the asset's fields for a
 * visitor. An action and its combo step go into GetIDAttack; the resulting state is what
 * CharacterAnimation fades to, and also the key with which it looks up the action's timing. Hold
 * poses take the separate path through GetIDHold. Both lookups are pure: the caller keeps track of
 * the combo step.
 */
#include "navigation/animation/character_animation_info.h"

#include "engine/animator/animation_clip.h"
#include "engine/animator/animator_controller.h"
#include "engine/assets/fields.h"
#include "navigation/animation/character_animator_hash.h"

namespace switchback {

namespace Hash = CharacterAnimatorHash;

// The strings are the names under which a visitor meets the members, so renaming a member in code
// does not by itself change its key.
void CharacterAnimationInfo::Fields(FieldVisitor& field) {
    field("_walkAnimationSpeedMultiplier", _walkAnimationSpeedMultiplier);
    field("_runAnimationSpeedMultiplier", _runAnimationSpeedMultiplier);
    field("_slopeAnimationSpeedMultiplier", _slopeAnimationSpeedMultiplier);
    field("_swimAnimationSpeedMultiplier", _swimAnimationSpeedMultiplier);
    field("_walkToRunAnimationMovementSpeedTransition", _walkToRunAnimationMovementSpeedTransition);
    field("_baseSpawn", _baseSpawn);
    field("_baseIdle", _baseIdle);
    field("_baseWalk", _baseWalk);
    field("_baseRun", _baseRun);
    field("_baseStrafeLeft", _baseStrafeLeft);
    field("_baseStrafeRight", _baseStrafeRight);
    field("_baseWalkSlopeUp", _baseWalkSlopeUp);
    field("_baseWalkSlopeDown", _baseWalkSlopeDown);
    field("_baseHurt", _baseHurt);
    field("_baseDie", _baseDie);
    field("_baseStunned", _baseStunned);
    field("_basePush", _basePush);
    field("_baseClimb", _baseClimb);
    field("_baseClimbEnd", _baseClimbEnd);
    field("_baseJumpDown", _baseJumpDown);
    field("_baseJumpUp", _baseJumpUp);
    field("_baseFall", _baseFall);
    field("_baseFallRecover", _baseFallRecover);
    field("_baseStandUp", _baseStandUp);
    field("_baseSitIdle", _baseSitIdle);
    field("_baseSwimIdle", _baseSwimIdle);
    field("_baseSwimMove", _baseSwimMove);
    field("_baseParaglide", _baseParaglide);
    field("_baseCharacterActions", _baseCharacterActions);
    field("_overrideController", _overrideController);
    field("_baseAttackLightCount", _baseAttackLightCount);
    field("_baseAttackHeavyCount", _baseAttackHeavyCount);
    field("_baseAttackAccurateCount", _baseAttackAccurateCount);
}

int CharacterAnimationInfo::GetIDAttack(CharacterActionAnimation actionAnimation, int comboStep) const {
    // Negative steps count as the first one, which also keeps the remainder below from becoming a
    // negative index.
    const int step = std::max(comboStep, 0);
    const auto combo = [step](int stepCount, std::array<int, 3> states) {
        // Steps wrap at the count: with 2 steps, the indices run 0, 1, 0, 1. There are only three
        // states, so with a count of 5 the steps 2, 3 and 4 all use the third. A count of 0 would
        // divide by zero and therefore picks the first state.
        return states[stepCount == 0 ? 0 : std::min(step % stepCount, 2)];
    };
    using enum CharacterActionAnimation;
    switch (actionAnimation) {
        case Light:
            return combo(_baseAttackLightCount, {Hash::Light1, Hash::Light2, Hash::Light3});
        case Heavy:
            return combo(_baseAttackHeavyCount, {Hash::Heavy1, Hash::Heavy2, Hash::Heavy3});
        case Accurate:
            return combo(_baseAttackAccurateCount, {Hash::Accurate1, Hash::Accurate2, Hash::Accurate3});
        // Channelled actions open with their own state at step 0 and use the channel state for
        // every later step, without wrapping back.
        case Spin:
            return step == 0 ? Hash::Spin : Hash::SpinChannel;
        case ThrowMagic:
            return step == 0 ? Hash::ThrowMagic : Hash::ThrowMagicChannel;
        case UseItem:
            return step == 0 ? Hash::UseItem : Hash::UseItemChannel;
        case UseMagic:
            return step == 0 ? Hash::UseMagic : Hash::UseMagicChannel;
        // From here on the step makes no difference, as each action has a single state.
        case Ground:
            return Hash::Ground;
        case Aerial:
            return Hash::Aerial;
        case ThrowItem:
            return Hash::ThrowItem;
        case Charge:
            return Hash::Charge;
        case Jump:
            return Hash::Jump;
        case Roll:
            return Hash::Roll;
        case Dash:
            return Hash::Dash;
        case JumpAttack:
            return Hash::JumpAttack;
        case JumpBack:
            return Hash::JumpBack;
    }
    // Reached only by a value that no case handles. With no default in the switch, a compiler can
    // warn about an enumerator that was added and forgotten.
    return 0;
}

int CharacterAnimationInfo::GetIDHold(CharacterActionAnimation actionAnimation) const {
    using enum CharacterActionAnimation;
    switch (actionAnimation) {
        case Light:
            return Hash::LightHold;
        case Heavy:
            return Hash::HeavyHold;
        case Accurate:
            return Hash::AccurateHold;
        case Spin:
            return Hash::SpinHold;
        case Ground:
            return Hash::GroundHold;
        case Aerial:
            return Hash::AerialHold;
        // Actions without a hold pose of their own, such as ThrowMagic or UseItem, share this one.
        // A new enumerator lands here silently, unlike in GetIDAttack, where it gives 0.
        default:
            return Hash::CastHold;
    }
}

}  // namespace switchback
