#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animator/animation_track.h"
#include "engine/assets/resource.h"

namespace switchback {

/// A moment of a clip at which a named operation is called on the components of the animated object.
struct AnimationEvent {
    float time = 0.0f;  ///< Seconds.
    std::string operation;
    std::optional<int> argument;
};

class AnimationClip : public Resource {
public:
    struct Data {
        std::string name;
        bool loops = false;
        std::vector<AnimationTrack> tracks;
        std::vector<AnimationEvent> events;
    };

    /// Throws a ContentError for a track whose keys are missing or out of order.
    explicit AnimationClip(Data data);

    /// A clip of a model file, as in "models/characters/rig#Walk", or a hand-written one (see docs/animation.md).
    static std::shared_ptr<AnimationClip> Load(const std::string& path);

    const std::string& Name() const { return _data.name; }
    bool Loops() const { return _data.loops; }
    const std::vector<AnimationTrack>& Tracks() const { return _data.tracks; }

    /// In time order.
    const std::vector<AnimationEvent>& Events() const { return _data.events; }

    /// Seconds up to the last key or event.
    float Length() const { return _length; }

private:
    Data _data;
    float _length = 0.0f;
};

}  // namespace switchback
