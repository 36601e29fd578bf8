/*
 * Plays a random clip, with random pitch and pan, through an audio source that is looked up on
 * demand and then kept. A request has to pass the cooldown and then the source lookup before clip,
 * pitch and pan are set and one of three ways of starting is chosen. Objects without a source of
 * their own share the default one, so what one emitter sets there stays until the next one sets it
 * anew.
 */
#include "foundation/sound/audio_source_plus.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"
#include "foundation/containers/list_extender.h"
#include "foundation/geometry/vector_extenders.h"

namespace switchback {
namespace {

struct SharedSource {
    Ref<AudioSource> source;
};

}  // namespace

void AudioSourcePlus::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("AudioClips", AudioClips);
    field("PlayOnEnable", PlayOnEnable);
    field("PlayOneShot", PlayOneShot);
    field("Delay", Delay);
    field("Pitch", Pitch);
    field("StereoPan", StereoPan);
    field("Cooldown", Cooldown);
}

void AudioSourcePlus::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("PlayRandomized", [this] { PlayRandomized(); });
    operation("ResetCooldown", this, &AudioSourcePlus::ResetCooldown);
}

Ref<AudioSource> AudioSourcePlus::DefaultAudioSource() {
    return PerEngine<SharedSource>().source;
}

void AudioSourcePlus::SetDefaultAudioSource(Ref<AudioSource> source) {
    PerEngine<SharedSource>().source = std::move(source);
}

void AudioSourcePlus::PlayRandomized(float volumeScale, float pitch) {
    // After a play at 10.0 with a cooldown of 0.15, a request at 10.1 is dropped and one at 10.2
    // plays. `Never` is minus infinity, so a first request passes whatever finite cooldown is set.
    if (AudioClips.empty() || Time::Now() - _lastPlayTime < Cooldown) {
        return;
    }
    // Taken before the lookup, so a request that finds no source starts the cooldown too and the
    // warning is not repeated on each call.
    _lastPlayTime = Time::Now();
    if (!FindSource()) {
        LogWarning(fmt::format("'{}' has no audio source to play through.", Owner().Path()));
        return;
    }

    const Clip clip = ListExtender::GetRandom(AudioClips);
    _audioSource->SetClip(clip);
    // NaN compares unequal even to itself, so `RandomPitch` can't be recognised with `==`.
    _audioSource->SetPitch(std::isnan(pitch) ? Vector2Extender::GetRandom(Pitch) : pitch);
    _audioSource->SetStereoPan(Vector2Extender::GetRandom(StereoPan));
    if (PlayOneShot) {
        _audioSource->PlayOneShot(clip, volumeScale);
    } else if (Approximately(Delay, Vector2(0.0f))) {
        _audioSource->Play();
    } else {
        _audioSource->PlayDelayed(Vector2Extender::GetRandom(Delay));
    }
}

void AudioSourcePlus::OnCreate() {
    FindSource();
}

void AudioSourcePlus::OnEnable() {
    // Without this, an object switched off and on again within the cooldown would stay silent
    // despite `PlayOnEnable`.
    ResetCooldown();
    if (PlayOnEnable) {
        PlayRandomized();
    }
}

bool AudioSourcePlus::FindSource() {
    // A source that has been destroyed no longer counts here, so the lookup runs again.
    if (_audioSource) {
        return true;
    }
    const Ref<AudioSource> own = Owner().Find<AudioSource>();
    _audioSource = own ? own : DefaultAudioSource();
    if (_audioSource) {
        _audioSource->SetPlayOnEnable(false);
    }
    return _audioSource.IsAlive();
}

}  // namespace switchback
