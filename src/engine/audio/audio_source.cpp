/*
 * Turns requests to play into voices that the SoundSystem keeps, and holds the settings those
 * voices read while they sound. Enabling, disabling and pausing lead to the same system, so all a
 * source remembers about a running sound is the frame in which enabling it started the clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/fields.h"
#include "engine/audio/sound_system.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace switchback {

void AudioSource::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("clip", _clip);
    field("outputGroup", _outputGroup);
    field("volume", _volume);
    field("pitch", _pitch);
    field("stereoPan", _stereoPan);
    field("spatialBlend", _spatialBlend);
    field("minDistance", _minDistance);
    field("maxDistance", _maxDistance);
    field("loop", _loop);
    field("muted", _muted);
    field("playOnEnable", _playOnEnable);
}

// The old playing ends even when no new one can start. Clearing the frame marks this playing as
// asked for, so a later SetPlayOnEnable(false) leaves it alone.
void AudioSource::PlayDelayed(float seconds) {
    SoundSystem::Get().StopClipOf(*this);
    _playedOnEnableFrame = -1;
    if (_clip && IsActiveAndEnabled()) {
        SoundSystem::Get().Start({.source = this, .clip = _clip, .delay = seconds});
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (clip && IsActiveAndEnabled()) {
        SoundSystem::Get().Start({.source = this, .clip = clip, .volumeScale = volumeScale, .isOneShot = true});
    }
}

void AudioSource::Stop() {
    SoundSystem::Get().StopAllOf(*this);
}

bool AudioSource::IsPlaying() const {
    return SoundSystem::Get().IsPlaying(*this);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
}

void AudioSource::SetPlayOnEnable(bool playOnEnable) {
    _playOnEnable = playOnEnable;
    if (!playOnEnable && _playedOnEnableFrame == Time::FrameCount()) {
        SoundSystem::Get().StopClipOf(*this);
    }
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
        // Set after Play, which resets it to -1.
        _playedOnEnableFrame = Time::FrameCount();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

// Pauses the whole output, not this source alone.
void AudioSource::OnPause(bool isPaused) {
    SoundSystem::Get().SetPaused(isPaused);
}

}  // namespace switchback
