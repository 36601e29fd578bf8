/*
 * Keeps named volume groups in a list, where each may refer to a parent by index, and works out
 * how loud a group is by multiplying the gains from it up to its topmost ancestor. `Load` fills
 * the list from a JSON record in the order of its keys, so a parent has to be written before its
 * children. An `AudioMixerGroup` pairs a mixer with one group name.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

namespace switchback {
namespace {

struct GroupDescription {
    void Fields(FieldVisitor& field) {
        field("parent", parent);
        field("volume", volume);
    }

    std::string parent;
    float volume = 0.0f;
};

// Every 20 decibels are a factor of ten: 0 gives 1 and -20 gives 0.1. At or below `SilentVolume`
// the gain is exactly 0 rather than merely small.
float GainOf(float decibels) {
    return decibels > AudioMixer::SilentVolume ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
    const std::string json = Content::Read(path);
    const JsonValue document = ParseJson(json, path);
    const ReadContext context{.origin = path};
    const FieldReader groups(document, context);

    auto mixer = std::make_shared<AudioMixer>();
    for (const std::string& name : groups.Keys()) {
        const auto group = groups.Require(name).As<GroupDescription>();
        try {
            mixer->AddGroup(name, group.parent, group.volume);
        } catch (const KeyNotFoundError& error) {
            // Reached when a group names a parent that is unknown or comes later; the error then
            // points at that group.
            groups.Require(name).Fail(error.what());
        }
    }
    return mixer;
}

void AudioMixer::AddGroup(const std::string& name, const std::string& parent, float decibels) {
    // The parent is looked up before the group is added, so its index is always lower than the
    // group's own. That rules out cycles and guarantees that the loop in `Gain` ends.
    _groups.push_back({name, parent.empty() ? std::nullopt : std::optional(IndexOf(parent)), decibels});
}

float AudioMixer::Volume(const std::string& group) const {
    return _groups[IndexOf(group)].decibels;
}

void AudioMixer::SetVolume(const std::string& group, float decibels) {
    _groups[IndexOf(group)].decibels = decibels;
}

float AudioMixer::Gain(const std::string& group) const {
    float gain = 1.0f;
    // A group at -20 under a parent at -20 gives 0.1 * 0.1 = 0.01, and one silent ancestor
    // silences everything below it. Nothing is cached, so `SetVolume` on a parent affects its
    // descendants from the next call.
    for (std::optional index = IndexOf(group); index; index = _groups[*index].parent) {
        gain *= GainOf(_groups[*index].decibels);
    }
    return gain;
}

std::size_t AudioMixer::IndexOf(const std::string& group) const {
    const auto found =
        std::find_if(_groups.begin(), _groups.end(), [&](const Group& candidate) { return candidate.name == group; });
    if (found == _groups.end()) {
        throw KeyNotFoundError("The mixer has no group '" + group + "'.");
    }
    return static_cast<std::size_t>(found - _groups.begin());
}

// The mixer must not be null, as it is asked for the group at once.
AudioMixerGroup::AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::string name)
    : _mixer(std::move(mixer)), _name(std::move(name)) {
    // Refuses an unknown name now rather than at the first sound.
    _mixer->Volume(_name);
}

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Load(const std::string& path) {
    const std::size_t separator = path.find('#');
    if (separator == std::string::npos) {
        throw ContentError("'" + path + "' is not of the form mixer#group");
    }
    // "audio/main#Music" means the group "Music" of the mixer "audio/main".
    return std::make_shared<AudioMixerGroup>(LoadResource<AudioMixer>(path.substr(0, separator)),
                                             path.substr(separator + 1));
}

}  // namespace switchback
