/*
 * Plays a clip through the source that `Audio` holds for a mixer group, so the object of this
 * component needs no audio source of its own.
 */
#include "foundation/sound/audio_player.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "foundation/sound/audio.h"

namespace switchback {

void AudioPlayer::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("AudioClip", AudioClip);
    field("OutputAudioMixerGroup", OutputAudioMixerGroup);
    field("VolumeScale", VolumeScale);
}

void AudioPlayer::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("PlayOneShot", this, &AudioPlayer::PlayOneShot);
}

void AudioPlayer::PlayOneShot() {
    // `Instance` makes an `Audio` if there is none. One made that way has no mixer groups listed,
    // so the call ends in the warning.
    if (const Ref<AudioSource> source = Audio::Instance().Item(OutputAudioMixerGroup)) {
        source->PlayOneShot(AudioClip, VolumeScale);
    } else {
        LogWarning(fmt::format("No audio source plays into the mixer group of '{}'.", Owner().Path()));
    }
}

}  // namespace switchback
