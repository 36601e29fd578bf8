#pragma once

#include <span>
#include <vector>

#include "engine/animator/animation_clip.h"
#include "engine/animator/animator_graph.h"
#include "engine/animator/playback.h"

namespace switchback {

/// Runs a controller's graph: the parameter values, and the states that each layer is playing. It touches no object.
class StateMachine {
public:
    struct Change {
        bool isEntry = false;
        std::size_t layer = 0;
        std::size_t state = 0;
        AnimatorStateInfo info;
    };

    StateMachine(std::shared_ptr<const AnimatorGraph> graph, std::vector<std::shared_ptr<AnimationClip>> clips);

    const AnimatorGraph& Graph() const { return *_graph; }
    void SetClips(std::vector<std::shared_ptr<AnimationClip>> clips) { _clips = std::move(clips); }

    /// Null for a name that the graph lacks.
    float* FindParameter(int name);

    /// Takes every parameter back to its initial value and every layer to its first state.
    void Restart();
    void Advance(float seconds);
    void Enter(std::size_t layer, std::size_t state, float fadeSeconds, float startRuns);

    /// Of the layer's leader; never empty.
    const PlaybackStack& Playbacks(std::size_t layer) const { return _playbacks[_graph->layers[layer].leader]; }
    AnimatorStateInfo Describe(std::size_t layer, const Playback& playback) const;

    /// Replaces `clips` by those that the layer shows. Empty states leave the weights short of 1.
    void CollectClips(std::size_t layer, std::vector<WeightedClip>& clips) const;

    /// The oldest entry or exit that has not been taken yet.
    std::optional<Change> TakeChange();

private:
    const AnimatorGraph::State& StateOf(std::size_t layer, const Playback& playback) const;
    float SpeedMultiplier(const AnimatorGraph::State& state) const;
    float MotionLength(const AnimatorGraph::Motion& motion) const;
    template <class Visit>
    void ForEachClip(const AnimatorGraph::Motion& motion, float weight, Visit& visit) const;

    const AnimatorGraph::Transition* FindOpenTransition(std::size_t layer) const;
    void DropHidden(std::size_t layer);

    std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    std::vector<float> _parameters;
    std::vector<PlaybackStack> _playbacks;  ///< By layer.
    std::vector<std::size_t> _spentTriggers;
    std::vector<Change> _changes;
};

}  // namespace switchback
