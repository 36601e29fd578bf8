/*
 * Keeps references to running animators and clip players and steps them in the phases meant for
 * them. Each pass first drops the entries that are gone or have stopped, so nobody has to remove
 * them, and then looks at each entry again, because a callback may have changed it meanwhile.
 */
#include "engine/animator/animation_system.h"

#include <algorithm>

#include "engine/animator/animator.h"
#include "engine/animator/clip_player.h"
#include "engine/scene/time.h"

namespace switchback {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& member) {
    // A component that stops and starts again between two passes is still listed; a second entry
    // would step it twice.
    if (std::ranges::find(list, member.Id(), &Ref<T>::Id) == list.end()) {
        list.emplace_back(member);
    }
}

}  // namespace

void AnimationSystem::Add(Animator& animator) {
    AddOnce(_animators, animator);
}

void AnimationSystem::Add(ClipPlayer& player) {
    AddOnce(_clipPlayers, player);
}

void AnimationSystem::Step(Phase phase) {
    if (phase == Phase::Physics) {
        StepAnimators(true);
    } else if (phase == Phase::Animators) {
        StepAnimators(false);
        StepClipPlayers();
    }
}

void AnimationSystem::StepAnimators(bool isPhysicsStep) {
    std::erase_if(_animators,
                  [](const Ref<Animator>& animator) { return !animator || !animator->IsActiveAndEnabled(); });
    // By index, since callbacks may enable further animators.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        // Fetched anew each time, as an earlier callback may have destroyed or disabled this
        // animator.
        Animator* animator = _animators[i].Get();
        if (animator && animator->IsActiveAndEnabled() &&
            (animator->UpdateMode() == AnimatorUpdateMode::Physics) == isPhysicsStep) {
            const bool isUnscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
            Guarded([&] { animator->Step(isUnscaled ? Time::UnscaledDelta() : Time::Delta()); });
        }
    }
}

void AnimationSystem::StepClipPlayers() {
    // Tests only for playing: a player on an inactive object stays listed but is not stepped, and
    // goes on once it is active again.
    std::erase_if(_clipPlayers, [](const Ref<ClipPlayer>& player) { return !player || !player->IsPlaying(); });
    for (std::size_t i = 0; i < _clipPlayers.size(); ++i) {
        if (ClipPlayer* player = _clipPlayers[i].Get(); player && player->IsActiveAndEnabled()) {
            Guarded([&] { player->Step(Time::Delta()); });
        }
    }
}

}  // namespace switchback
