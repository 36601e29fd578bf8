#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animator/animation_clip.h"
#include "engine/animator/playback.h"
#include "engine/assets/bound_event.h"
#include "engine/scene/transform.h"

namespace switchback {

/// Ties the channels of clips to the objects of one tree, and mixes a pose for them: begin, lay clips over it, apply.
/// A channel whose object is missing or gone is passed over.
class Rig {
public:
    /// Which channels take part; empty for all.
    using Mask = std::vector<bool>;

    explicit Rig(Transform& root) : _root(root) {}

    /// Only added clips can be mixed. The values that their channels have now become the rest pose.
    void AddClip(const std::shared_ptr<AnimationClip>& clip);

    /// The channels added so far that belong to the named objects or lie below them.
    Mask MaskOf(std::span<const std::string> objects) const;

    void BeginAtRest();
    void BeginAtCurrentPose();

    /// Where the clips' weights fall short of 1, or a clip lacks a channel, the pose so far shows through.
    void Override(std::span<const WeightedClip> clips, float weight, const Mask& mask = {});
    /// Adds how far each clip has moved from its own first keys.
    void Add(std::span<const WeightedClip> clips, float weight, const Mask& mask = {});

    void Apply() const;

private:
    struct Channel {
        AnimationChannel id;
        Ref<Transform> transform;
        Ref<Component> receiver;  ///< Of a blend shape or an operation.
        OperationVisitor::Operation setNumber;

        Vector4 rest;
        Vector4 value;
        Vector4 weightedSum;
        float weight = 0.0f;
    };

    struct BoundClip {
        std::shared_ptr<AnimationClip> clip;
        std::vector<std::size_t> channels;  ///< By track.
    };

    std::size_t ChannelIndex(const AnimationChannel& id);
    static Vector4 Read(const Channel& channel);

    template <class Visit>
    void ForEachSample(std::span<const WeightedClip> clips, const Mask& mask, Visit visit);

    Ref<Transform> _root;
    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
};

}  // namespace switchback
