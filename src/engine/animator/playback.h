#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace switchback {

class AnimationClip;
class SceneObject;

/// A clip's share in a pose.
struct WeightedClip {
    const AnimationClip* clip = nullptr;
    double runs = 0.0;  ///< How often it has been played through.
    double runsBefore = 0.0;
    float weight = 0.0f;

    /// The moment of the clip that shows.
    float Seconds() const;
    /// Calls the operations of the events that the last step passed, each once, on the components of `object`.
    void RaiseEvents(SceneObject& object) const;
};

/// Something that is playing, and how far it has faded in over what played before it.
struct Playback {
    std::size_t source = 0;  ///< A state of a layer, or a clip of a player.
    double runs = 0.0;
    double runsBefore = 0.0;
    float fadeSeconds = 0.0f;
    float age = 0.0f;

    float Opacity() const { return age >= fadeSeconds ? 1.0f : age / fadeSeconds; }

    void Advance(float seconds, float runsPerSecond) {
        runsBefore = runs;
        runs += seconds * runsPerSecond;
        age += seconds;
    }
};

/// Playbacks from the oldest to the newest, each fading in over all before it, so that a fade can be interrupted
/// without a jump.
using PlaybackStack = std::vector<Playback>;

/// How many of the oldest playbacks no longer show.
inline std::ptrdiff_t HiddenCount(const PlaybackStack& stack) {
    const auto opaque =
        std::find_if(stack.rbegin(), stack.rend(), [](const Playback& p) { return p.Opacity() == 1.0f; });
    return std::max<std::ptrdiff_t>(std::distance(opaque, stack.rend()) - 1, 0);
}

/// Calls `visit(playback, weight)` for each playback, the newest first.
template <class Visit>
void ForEachWeighted(const PlaybackStack& stack, Visit visit) {
    float uncovered = 1.0f;
    for (auto playback = stack.rbegin(); playback != stack.rend(); ++playback) {
        const float weight = uncovered * playback->Opacity();
        visit(*playback, weight);
        uncovered -= weight;
    }
}

}  // namespace switchback
