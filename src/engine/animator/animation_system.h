#pragma once

#include <vector>

#include "engine/scene/per_engine.h"
#include "engine/scene/ref.h"

namespace switchback {

class Animator;
class ClipPlayer;

/// Steps the running animators, and after them the clip players that have something to play.
class AnimationSystem : public System {
public:
    /// Adding one twice does nothing; one that has stopped drops out by itself.
    void Add(Animator& animator);
    void Add(ClipPlayer& player);

    void Step(Phase phase) override;

private:
    void StepAnimators(bool isPhysicsStep);
    void StepClipPlayers();

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<ClipPlayer>> _clipPlayers;
};

}  // namespace switchback
