/*
 * Turns the states the animator passes through into parameters for it and calls on the character's
 * animation. On the actions layer, entering a tagged state times the clip and raises the flags;
 * entering an untagged one lowers them and reports the end. An action is thus over when another
 * kind of state begins, not when its own state exits.
 */
#include "navigation/animation/character_state_machine.h"

#include "navigation/animation/character_animation.h"
#include "navigation/animation/character_animator_hash.h"

namespace switchback {

namespace Hash = CharacterAnimatorHash;

void CharacterStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (layer == BaseAdditiveLayer && state.name == Hash::Blank) {
        animator.ResetTrigger(Hash::Hurt);
    } else if (layer == BaseActionsLayer && (state.tag == Hash::Action || state.tag == Hash::ActionHold)) {
        BeginAction(animator, state);
    } else if (layer == BaseActionsLayer) {
        EndAction(animator);
    }
}

void CharacterStateMachine::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    // Driver comes last, so the lookup is made only for this state, and it fills the member that
    // the body uses.
    if (layer == BaseLayer && state.name == Hash::Spawn && Driver(animator)) {
        _characterAnimation->SetIsPlayingSpawn(false);
    }
}

void CharacterStateMachine::BeginAction(Animator& animator, const AnimatorStateInfo& state) {
    // The reported length is already divided by the multiplier that the last action left behind.
    const float clipSeconds = state.length * state.speedMultiplier;
    const float wantedSeconds = Driver(animator) ? _characterAnimation->ActionTimeNormalized() : 0.0f;
    const bool isTimed = wantedSeconds != 0.0f && std::isfinite(clipSeconds);
    // If the last multiplier was 2 and the state reports 1.5 seconds, the clip lasts 3; wanted in
    // 1 second, it gets a speed of 3. Without a wanted time it plays at 1.
    animator.SetFloat(Hash::ActionSpeed, isTimed ? clipSeconds / wantedSeconds : 1.0f);
    animator.SetBool(Hash::IsActing, true);
    if (state.tag == Hash::ActionHold) {
        animator.SetBool(Hash::IsHoldingAction, true);
    }
}

void CharacterStateMachine::EndAction(Animator& animator) {
    animator.SetBool(Hash::IsActing, false);
    animator.ResetTrigger(Hash::ActionEnd);
    animator.ResetTrigger(Hash::ActionInterrupt);
    animator.SetBool(Hash::IsHoldingAction, false);
    // The flags are already down when the driver hears of the end.
    if (Driver(animator)) {
        _characterAnimation->OnActionAnimationEnded();
    }
}

const Ref<CharacterAnimation>& CharacterStateMachine::Driver(Animator& animator) {
    // An empty result is not remembered as final: the next call searches again.
    if (_characterAnimation.IsEmpty()) {
        _characterAnimation = animator.Owner().Find<CharacterAnimation>();
    }
    return _characterAnimation;
}

}  // namespace switchback
