#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resource.h"

namespace switchback {

class AnimationClip;
struct AnimatorGraph;

/// A graph of states with a clip in each of its slots. An override controller shares the graph of another and
/// replaces some of the clips. The file format is in docs/animation.md.
class AnimatorController : public Resource {
public:
    AnimatorController(std::shared_ptr<const AnimatorGraph> graph, std::vector<std::shared_ptr<AnimationClip>> clips)
        : _graph(std::move(graph)), _clips(std::move(clips)) {}

    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    const std::shared_ptr<const AnimatorGraph>& Graph() const { return _graph; }
    /// In the order of the graph's slots.
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return _clips; }

private:
    std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
};

}  // namespace switchback
