#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator/state_behaviour.h"

namespace switchback {

/// The layers, states and parameters of a controller. Everything refers to everything else by index.
struct AnimatorGraph {
    enum class ParameterKind { Float, Bool, Trigger };

    /// Bools and triggers are held as 0 or 1.
    struct Parameter {
        int name = 0;
        ParameterKind kind = ParameterKind::Float;
        float initial = 0.0f;
    };

    /// One clip, a blend of other motions along a parameter, or nothing.
    struct Motion {
        std::optional<std::size_t> clip;
        std::size_t parameter = 0;
        std::vector<Motion> blend;  ///< By ascending threshold.
        float threshold = 0.0f;     ///< The value of the parent's parameter at which only this motion shows.
    };

    /// Holds while the parameter lies strictly between the two bounds.
    struct Condition {
        std::size_t parameter = 0;
        float above = 0.0f;
        float below = 0.0f;
    };

    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< Runs of the state that must have been played.
        float fadeSeconds = 0.0f;
        bool mayRestart = false;  ///< It is also taken from its own target.
    };

    struct State {
        int name = 0;
        int tag = 0;
        Motion motion;
        float speed = 1.0f;
        std::optional<std::size_t> speedParameter;
        std::vector<Transition> transitions;  ///< Those from any state come first.
        std::vector<std::size_t> behaviours;
    };

    struct Layer {
        float weight = 1.0f;
        bool isAdditive = false;
        std::vector<std::string> mask;  ///< Objects that it moves, with all below them; empty for everything.
        std::size_t leader = 0;         ///< The layer whose states it shows: itself, unless it follows another.
        std::vector<State> states;      ///< The first is where it starts. Empty when it follows another.
    };

    std::vector<Parameter> parameters;
    std::vector<std::string> clipSlots;
    std::vector<Layer> layers;
    std::vector<std::function<std::shared_ptr<StateBehaviour>()>> behaviours;  ///< Each makes an animator's copy.
};

}  // namespace switchback
