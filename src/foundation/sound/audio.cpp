/*
 * Attaches a source to its own object for each listed mixer group in `OnAwake`, and finds them
 * again by group; before that step `Item` finds nothing.
 */
#include "foundation/sound/audio.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"

namespace switchback {

void Audio::Fields(FieldVisitor& field) {
    Singleton::Fields(field);
    field("_audioMixerGroups", _audioMixerGroups);
}

Ref<AudioSource> Audio::Item(const std::shared_ptr<AudioMixerGroup>& group) const {
    const auto found = std::ranges::find_if(
        _audioSources, [&](const Ref<AudioSource>& source) { return source && source->OutputGroup() == group; });
    return found != _audioSources.end() ? *found : nullptr;
}

void Audio::OnAwake() {
    for (const std::shared_ptr<AudioMixerGroup>& group : _audioMixerGroups) {
        _audioSources.emplace_back(Owner().Attach<AudioSource>())->SetOutputGroup(group);
    }
}

}  // namespace switchback
