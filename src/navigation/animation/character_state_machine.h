#pragma once

#include "engine/animator/state_behaviour.h"

namespace switchback {

class CharacterAnimation;

/// The animator's half of playing actions: it times the action states and keeps the acting flags true to them.
class CharacterStateMachine : public StateBehaviour {
public:
    static constexpr int BaseLayer = 0;
    static constexpr int BaseStrafingLayer = 1;
    static constexpr int BaseSwimmingLayer = 2;
    static constexpr int BaseActionsLayer = 3;
    static constexpr int UpperBodyActionsLayer = 4;
    static constexpr int BaseAdditiveLayer = 5;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    void BeginAction(Animator& animator, const AnimatorStateInfo& state);
    void EndAction(Animator& animator);

    /// Empty for a model that is only shown, such as a portrait.
    const Ref<CharacterAnimation>& Driver(Animator& animator);

    Ref<CharacterAnimation> _characterAnimation;
};

}  // namespace switchback
