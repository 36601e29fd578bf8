#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resource.h"

namespace switchback {

/// A tree of named groups that sounds are routed through. A sound is changed by the volume of its group and of every
/// group above it.
class AudioMixer : public Resource {
public:
    /// At this volume, in decibels, or below it a group is silent.
    static constexpr float SilentVolume = -80.0f;

    static std::shared_ptr<AudioMixer> Load(const std::string& path);

    /// `parent` is empty or names a group added earlier.
    void AddGroup(const std::string& name, const std::string& parent, float decibels);

    /// Volumes are in decibels. An unknown group is a KeyNotFoundError.
    float Volume(const std::string& group) const;
    void SetVolume(const std::string& group, float decibels);

    /// The factor by which the group and those above it scale a sound.
    float Gain(const std::string& group) const;

private:
    struct Group {
        std::string name;
        std::optional<std::size_t> parent;
        float decibels = 0.0f;
    };

    std::size_t IndexOf(const std::string& group) const;

    std::vector<Group> _groups;
};

/// One group of a mixer. Content names it as "data/mixer.json#SFX"; one name always gives the same object.
class AudioMixerGroup : public Resource {
public:
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::string name);

    static std::shared_ptr<AudioMixerGroup> Load(const std::string& path);

    float Gain() const { return _mixer->Gain(_name); }

private:
    std::shared_ptr<AudioMixer> _mixer;
    std::string _name;
};

}  // namespace switchback
