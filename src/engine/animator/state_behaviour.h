#pragma once

#include "engine/assets/data_asset.h"

namespace switchback {

class Animator;

/// What an animator reports of a state that one of its layers is playing.
struct AnimatorStateInfo {
    int name = 0;  ///< A `NameHash`, as is the tag; 0 for none.
    int tag = 0;
    /// Seconds for one run: the clip's length over the state's speed and multiplier. Infinite when they come to 0.
    float length = 0.0f;
    float speedMultiplier = 1.0f;  ///< The value of the state's speed parameter.
    float normalizedTime = 0.0f;   ///< Runs played so far.
};

/// Code that a controller attaches to a state, or to every state of a layer. Each animator has copies of its own.
/// The callbacks also come from layers of weight 0, and what they throw is logged.
class StateBehaviour : public DataAsset {
public:
    /// When the layer starts to fade to the state.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When the state has faded out.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace switchback
