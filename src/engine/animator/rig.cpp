/*
 * Binds the tracks of clips to one list of channels, mixes values for those channels, and writes
 * the result to the scene. `AddClip` looks up objects and receivers once, so that mixing works
 * with indices alone. A pose starts from one of the two `Begin` methods, then `Override` and `Add`
 * change the channel values in the order of the calls, and the objects see nothing of it until
 * `Apply`. Channels are only ever appended, which keeps the indices in bound clips and masks
 * valid.
 */
#include "engine/animator/rig.h"

#include <algorithm>

#include "engine/render/skinned_renderer.h"

namespace switchback {
namespace {

Vector4 ToValue(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
// The quaternion takes w first, while a channel's value holds it last.
Quaternion ToRotation(Vector4 value) {
    return {value.w, value.x, value.y, value.z};
}

// Searches depth first, without testing `parent` itself. Where several objects share the name, the
// first in that order is taken.
Ref<Transform> FindDescendant(const Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Transform& child = parent.Child(i);
        if (Ref<Transform> found = child.Name() == name ? Ref(child) : FindDescendant(child, name)) {
            return found;
        }
    }
    return {};
}

}  // namespace

void Rig::AddClip(const std::shared_ptr<AnimationClip>& clip) {
    // A clip that is already bound is left alone, so its rest values are not read again.
    if (std::ranges::find(_clips, clip, &BoundClip::clip) != _clips.end()) {
        return;
    }
    BoundClip bound{clip};
    for (const AnimationTrack& track : clip->Tracks()) {
        bound.channels.push_back(ChannelIndex(track.channel));
    }
    _clips.push_back(std::move(bound));
}

Rig::Mask Rig::MaskOf(std::span<const std::string> objects) const {
    // Without names the mask is empty, which lets all channels through. A name that is not found
    // adds no channel.
    Mask mask(objects.empty() ? 0 : _channels.size());
    for (const std::string& name : objects) {
        const Ref<Transform> top = FindDescendant(*_root, name);
        for (std::size_t i = 0; top && i < _channels.size(); ++i) {
            mask[i] = mask[i] || (_channels[i].transform && _channels[i].transform->IsUnder(*top));
        }
    }
    return mask;
}

void Rig::BeginAtRest() {
    for (Channel& channel : _channels) {
        channel.value = channel.rest;
    }
}

void Rig::BeginAtCurrentPose() {
    for (Channel& channel : _channels) {
        // A value that cannot be read back stays as the last mix left it.
        channel.value = Read(channel);
    }
}

template <class Visit>
void Rig::ForEachSample(std::span<const WeightedClip> clips, const Mask& mask, Visit visit) {
    for (const WeightedClip& played : clips) {
        const auto bound = std::ranges::find(_clips, played.clip, [](const BoundClip& b) { return b.clip.get(); });
        if (bound == _clips.end()) {
            continue;
        }
        const float seconds = played.Seconds();
        for (std::size_t i = 0; i < bound->channels.size(); ++i) {
            const std::size_t channel = bound->channels[i];
            // Channels bound after the mask was made lie beyond its end and are left out, so a
            // mask has to be made again to cover them.
            if (mask.empty() || (channel < mask.size() && mask[channel])) {
                const AnimationTrack& track = played.clip->Tracks()[i];
                visit(_channels[channel], track, track.Sample(seconds), played.weight);
            }
        }
    }
}

void Rig::Override(std::span<const WeightedClip> clips, float weight, const Mask& mask) {
    ForEachSample(clips, mask, [](Channel& channel, const AnimationTrack& /*track*/, Vector4 sample, float share) {
        // A quaternion and its negative are the same rotation, but summed they would cancel out.
        // Each sample is therefore turned to the side of the sum so far; the first meets a sum of
        // zero and stays as it is.
        const bool isFlipped =
            channel.id.property == AnimatedProperty::Rotation && Dot(channel.weightedSum, sample) < 0;
        channel.weightedSum += sample * (isFlipped ? -share : share);
        channel.weight += share;
    });
    for (Channel& channel : _channels) {
        if (channel.weight > 0.0f) {
            const Vector4 mean = channel.weightedSum / channel.weight;
            // Two clips with shares 0.2 and 0.4 give their weighted mean and a channel weight of
            // 0.6. At a `weight` of 0.5 the value then goes 0.3 of the way to that mean.
            channel.value = BlendValues(channel.id.property, channel.value, mean, channel.weight * weight);
            // Both sums must be back at zero, or the next call would mix in these samples.
            channel.weightedSum = {};
            channel.weight = 0.0f;
        }
    }
}

void Rig::Add(std::span<const WeightedClip> clips, float weight, const Mask& mask) {
    ForEachSample(clips, mask, [&](Channel& channel, const AnimationTrack& track, Vector4 sample, float share) {
        if (channel.id.property == AnimatedProperty::Rotation) {
            // The turn from the first key to the sample, scaled by starting from no rotation. The
            // track needs at least one value.
            const Quaternion turn = Inverse(ToRotation(track.values.front())) * ToRotation(sample);
            channel.value = ToValue(ToRotation(channel.value) * Lerp(IdentityRotation, turn, share * weight));
        } else {
            // A first key of 1 and a sample of 3 add 1 at a share of 0.5 and full weight. Nothing
            // is averaged here: each clip adds its own part.
            channel.value += (sample - track.values.front()) * (share * weight);
        }
    });
}

void Rig::Apply() const {
    for (const Channel& channel : _channels) {
        if (!channel.transform) {
            continue;
        }
        switch (channel.id.property) {
            case AnimatedProperty::Position:
                channel.transform->SetLocalPosition(Vector3(channel.value));
                break;
            case AnimatedProperty::Rotation:
                channel.transform->SetLocalRotation(ToRotation(channel.value));
                break;
            case AnimatedProperty::Scale:
                channel.transform->SetLocalScale(Vector3(channel.value));
                break;
            case AnimatedProperty::BlendShape:
            case AnimatedProperty::Operation:
                // The setter works on the receiver, so it is called only while there is one.
                if (channel.receiver) {
                    channel.setNumber(channel.value.x);
                }
                break;
        }
    }
}

std::size_t Rig::ChannelIndex(const AnimationChannel& id) {
    // Clips that animate the same property share a channel, which is what lets them blend with
    // each other.
    if (const auto known = std::ranges::find(_channels, id, &Channel::id); known != _channels.end()) {
        return static_cast<std::size_t>(known - _channels.begin());
    }
    // An empty name stands for the root. An object that is not found still gets a channel, so that
    // a clip's channels line up with its tracks.
    Channel channel{id, id.object.empty() ? _root : FindDescendant(*_root, id.object)};
    if (channel.transform && id.property == AnimatedProperty::BlendShape) {
        const auto renderer = channel.transform->Owner().Find<SkinnedRenderer>();
        channel.receiver = renderer;
        channel.setNumber = [renderer, shape = id.blendShape](const OperationArgument& weight) {
            renderer->SetBlendShapeWeight(shape, std::get<float>(weight));
        };
    } else if (channel.transform && id.property == AnimatedProperty::Operation) {
        // The first component that offers the operation receives it.
        for (const Ref<Component>& component : channel.transform->Owner().FindAll<Component>()) {
            channel.setNumber = FindOperation(*component, id.operation);
            if (channel.setNumber) {
                channel.receiver = component;
                break;
            }
        }
    }
    // This has to follow the search for the receiver, through which a blend shape's weight is
    // read.
    channel.rest = channel.value = Read(channel);
    _channels.push_back(std::move(channel));
    return _channels.size() - 1;
}

Vector4 Rig::Read(const Channel& channel) {
    if (!channel.transform) {
        return channel.value;
    }
    switch (channel.id.property) {
        case AnimatedProperty::Position:
            return {channel.transform->LocalPosition(), 0.0f};
        case AnimatedProperty::Rotation:
            return ToValue(channel.transform->LocalRotation());
        case AnimatedProperty::Scale:
            return {channel.transform->LocalScale(), 0.0f};
        case AnimatedProperty::BlendShape:
            if (const auto renderer = channel.receiver.As<SkinnedRenderer>()) {
                return Vector4(renderer->BlendShapeWeight(channel.id.blendShape));
            }
            break;
        case AnimatedProperty::Operation:
            break;
    }
    // An operation cannot be read back: it counts as 0 until it has been written.
    return channel.value;
}

}  // namespace switchback
