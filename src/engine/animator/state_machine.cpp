/*
 * Moves each leading layer through the states of the graph, steered by the parameters. For each
 * such layer `Advance` takes at most one transition, plays on all its playbacks and drops those
 * that are covered; triggers are reset after the last layer. Entries and exits queue up as changes
 * for `TakeChange`, and `CollectClips` lists what a layer shows, with weights. A layer that
 * follows another keeps an empty stack of its own and is read through its leader.
 */
#include "engine/animator/state_machine.h"

#include <algorithm>

namespace switchback {
namespace {

/// What a state without a clip counts as, so that exit times still mean something.
constexpr float EmptyStateSeconds = 1.0f;

}  // namespace

StateMachine::StateMachine(std::shared_ptr<const AnimatorGraph> graph,
                           std::vector<std::shared_ptr<AnimationClip>> clips)
    : _graph(std::move(graph)), _clips(std::move(clips)) {
    Restart();
}

float* StateMachine::FindParameter(int name) {
    const auto found = std::ranges::find(_graph->parameters, name, &AnimatorGraph::Parameter::name);
    // Values lie in the order of the graph's parameters. The pointer leads into `_parameters`,
    // which `Restart` refills, so it should not be kept beyond that.
    return found == _graph->parameters.end() ? nullptr : &_parameters[found - _graph->parameters.begin()];
}

void StateMachine::Restart() {
    _parameters.clear();
    for (const AnimatorGraph::Parameter& parameter : _graph->parameters) {
        _parameters.push_back(parameter.initial);
    }
    // Changes not yet taken are discarded, and the states that were playing report no exit.
    _changes.clear();
    _playbacks.assign(_graph->layers.size(), {});
    for (std::size_t layer = 0; layer < _playbacks.size(); ++layer) {
        if (_graph->layers[layer].leader == layer) {
            Enter(layer, 0, 0.0f, 0.0f);
        }
    }
}

void StateMachine::Advance(float seconds) {
    for (std::size_t layer = 0; layer < _playbacks.size(); ++layer) {
        if (_playbacks[layer].empty()) {
            continue;
        }
        // Judged by the runs played before this step. A state entered here still gets the whole
        // step below.
        if (const AnimatorGraph::Transition* transition = FindOpenTransition(layer)) {
            for (const AnimatorGraph::Condition& condition : transition->conditions) {
                if (_graph->parameters[condition.parameter].kind == AnimatorGraph::ParameterKind::Trigger) {
                    _spentTriggers.push_back(condition.parameter);
                }
            }
            Enter(layer, transition->target, transition->fadeSeconds, 0.0f);
        }
        for (Playback& playback : _playbacks[layer]) {
            const AnimatorGraph::State& state = StateOf(layer, playback);
            playback.Advance(seconds, state.speed * SpeedMultiplier(state) / MotionLength(state.motion));
        }
        DropHidden(layer);
    }
    // Only now, so that one trigger can move several layers.
    for (const std::size_t trigger : _spentTriggers) {
        _parameters[trigger] = 0.0f;
    }
    _spentTriggers.clear();
}

void StateMachine::Enter(std::size_t layer, std::size_t state, float fadeSeconds, float startRuns) {
    // Both run counts start equal, so moments before the start do not count as passed.
    const Playback playback{.source = state, .runs = startRuns, .runsBefore = startRuns, .fadeSeconds = fadeSeconds};
    _playbacks[layer].push_back(playback);
    // Without a fade the new state covers the others at once, so their exits are queued ahead of
    // its entry.
    DropHidden(layer);
    _changes.push_back({true, layer, state, Describe(layer, playback)});
}

AnimatorStateInfo StateMachine::Describe(std::size_t layer, const Playback& playback) const {
    const AnimatorGraph::State& state = StateOf(layer, playback);
    // A state that plays backwards still reports a positive length.
    const float speed = std::abs(state.speed * SpeedMultiplier(state));
    return {.name = state.name,
            .tag = state.tag,
            .length = speed > 0.0f ? MotionLength(state.motion) / speed : Infinity,
            .speedMultiplier = SpeedMultiplier(state),
            .normalizedTime = static_cast<float>(playback.runs)};
}

void StateMachine::CollectClips(std::size_t layer, std::vector<WeightedClip>& clips) const {
    clips.clear();
    ForEachWeighted(Playbacks(layer), [&](const Playback& playback, float playbackWeight) {
        auto collect = [&](const AnimationClip& clip, float weight) {
            clips.push_back({&clip, playback.runs, playback.runsBefore, weight});
        };
        ForEachClip(StateOf(layer, playback).motion, playbackWeight, collect);
    });
}

std::optional<StateMachine::Change> StateMachine::TakeChange() {
    if (_changes.empty()) {
        return std::nullopt;
    }
    const Change change = _changes.front();
    _changes.erase(_changes.begin());
    return change;
}

const AnimatorGraph::State& StateMachine::StateOf(std::size_t layer, const Playback& playback) const {
    return _graph->layers[_graph->layers[layer].leader].states[playback.source];
}

float StateMachine::SpeedMultiplier(const AnimatorGraph::State& state) const {
    return state.speedParameter ? _parameters[*state.speedParameter] : 1.0f;
}

float StateMachine::MotionLength(const AnimatorGraph::Motion& motion) const {
    float length = 0.0f;
    // The mean by weight: clips of 1 and 2 seconds, blended half and half, count as 1.5 seconds.
    auto add = [&](const AnimationClip& clip, float weight) { length += clip.Length() * weight; };
    ForEachClip(motion, 1.0f, add);
    return length > 0.0f ? length : EmptyStateSeconds;
}

template <class Visit>
void StateMachine::ForEachClip(const AnimatorGraph::Motion& motion, float weight, Visit& visit) const {
    // Ends the descent at motions without a share, so they are not visited at all.
    if (weight <= 0.0f) {
        return;
    }
    if (motion.clip) {
        visit(*_clips[*motion.clip], weight);
    } else if (!motion.blend.empty()) {
        const float value = _parameters[motion.parameter];
        // For thresholds 0 and 1, a value of 0.3 gives the lower motion 0.7 of the weight and the
        // upper 0.3. Below the first threshold or from the last one on, both sides are the same
        // motion.
        const auto above = std::ranges::upper_bound(motion.blend, value, {}, &AnimatorGraph::Motion::threshold);
        const AnimatorGraph::Motion& lower = above == motion.blend.begin() ? *above : *(above - 1);
        const AnimatorGraph::Motion& upper = above == motion.blend.end() ? lower : *above;
        const float t = InverseLerp(lower.threshold, upper.threshold, value);
        ForEachClip(lower, weight * (1.0f - t), visit);
        ForEachClip(upper, weight * t, visit);
    }
}

const AnimatorGraph::Transition* StateMachine::FindOpenTransition(std::size_t layer) const {
    // Only the newest state can lead on; those fading out are not asked.
    const Playback& playback = _playbacks[layer].back();
    const auto holds = [&](const AnimatorGraph::Condition& condition) {
        return _parameters[condition.parameter] > condition.above && _parameters[condition.parameter] < condition.below;
    };
    // The first open transition wins, so their order is their priority. Runs are counted in total:
    // an exit time of 0.9 also holds at 1.4 runs. Without exit time and conditions, a transition
    // to another state is open at once.
    for (const AnimatorGraph::Transition& transition : StateOf(layer, playback).transitions) {
        if ((transition.target != playback.source || transition.mayRestart) &&
            (!transition.exitTime || playback.runs >= *transition.exitTime) &&
            std::ranges::all_of(transition.conditions, holds)) {
            return &transition;
        }
    }
    return nullptr;
}

void StateMachine::DropHidden(std::size_t layer) {
    PlaybackStack& stack = _playbacks[layer];
    const auto firstShown = stack.begin() + HiddenCount(stack);
    // Exits are queued, the oldest first, before the playbacks they describe are erased. With
    // opacities 1, 1 and 0.4 only the first is dropped; at least one always remains.
    for (auto hidden = stack.begin(); hidden != firstShown; ++hidden) {
        _changes.push_back({false, layer, hidden->source, Describe(layer, *hidden)});
    }
    stack.erase(stack.begin(), firstShown);
}

}  // namespace switchback
