/*
 * Keeps the list of voices and moves each one on by the unscaled frame time. A voice enters
 * through Start, waits out its delay, takes a channel if the output has one, and leaves when its
 * clip ends or its source stops it. Its own position decides when it ends, not the state of the
 * speakers, and while it has a channel its mix is worked out afresh from its source.
 */
#include "engine/audio/sound_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace switchback {
namespace {

constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 10.0f;

// The voice's clock and the speakers both use this pitch, so they keep step; the lower bound keeps
// the clock moving forward.
float PitchOf(const AudioSource& source) {
    return Clamp(source.Pitch(), LowestPitch, HighestPitch);
}

bool Loops(const Voice& voice) {
    return !voice.isOneShot && voice.source->Loop();
}

}  // namespace

void SoundSystem::SetOutput(std::unique_ptr<SoundOutput> output) {
    // Channel numbers mean nothing to another output. Voices that have begun run on unheard; those
    // still waiting can start on the new one.
    for (Voice& voice : _voices) {
        voice.channel.reset();
    }
    _output = std::move(output);
}

void SoundSystem::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused && _output) {
        _output->SetPaused(isPaused);
    }
}

// Channels are freed before their voices go. The predicate runs twice for a voice with a channel,
// so it must answer the same both times.
template <class Predicate>
void SoundSystem::StopWhere(Predicate isStopped) {
    for (const Voice& voice : _voices) {
        if (voice.channel && isStopped(voice)) {
            _output->Stop(*voice.channel);
        }
    }
    std::erase_if(_voices, isStopped);
}

void SoundSystem::StopClipOf(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source.Id() == source.Id() && !voice.isOneShot; });
}

void SoundSystem::StopAllOf(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source.Id() == source.Id(); });
}

bool SoundSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& voice) { return voice.source == &source; });
}

void SoundSystem::AddListener(Transform& listener) {
    _listeners.emplace_back(listener);
}

void SoundSystem::RemoveListener(Transform& listener) {
    std::erase(_listeners, Ref(listener));
}

void SoundSystem::Step(Phase phase) {
    if (phase != Phase::Draw) {
        return;
    }
    SetPaused(false);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = Advance(*voice, Time::UnscaledDelta()) ? std::next(voice) : _voices.erase(voice);
    }
}

bool SoundSystem::Advance(Voice& voice, float seconds) {
    // With a delay of 0.5 and steps of 0.2 the voice begins in the third step, at position 0.
    if (!voice.hasBegun) {
        voice.delay -= seconds;
        voice.hasBegun = !(voice.delay > 0.0f);
        if (voice.hasBegun && _output) {
            voice.channel = _output->Start(voice.clip, MixOf(voice));
        }
        return true;
    }

    // A step of 0.1 seconds at pitch 2 moves 0.2 seconds into the clip.
    voice.position += seconds * PitchOf(*voice.source);
    if (Loops(voice)) {
        voice.position = Repeat(voice.position, voice.clip->Length());
    } else if (!(voice.position < voice.clip->Length())) {
        // The speakers run a little behind the frames.
        if (voice.channel) {
            _output->LetRingOut(*voice.channel);
        }
        return false;
    }
    if (voice.channel) {
        _output->Adjust(*voice.channel, MixOf(voice));
    }
    return true;
}

VoiceMix SoundSystem::MixOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    const float groupGain = source.OutputGroup() ? source.OutputGroup()->Gain() : 1.0f;
    VoiceMix mix{.gain = source.Muted() ? 0.0f : std::max(0.0f, source.Volume() * voice.volumeScale * groupGain),
                 .pitch = PitchOf(source),
                 .pan = Clamp(source.StereoPan(), -1.0f, 1.0f),
                 .loop = Loops(voice)};
    // The listener added last is the one that hears.
    if (source.SpatialBlend() > 0.0f && !_listeners.empty()) {
        const Transform& listener = *_listeners.back();
        const Vector3 offset = listener.DirectionToLocal(source.GetTransform().Position() - listener.Position());
        const float distance = Length(offset);
        // With distances 5 and 30, a sound 17.5 away has a nearness of 0.5, and a blend of 0.5
        // then scales its gain by 0.75. One that is 2 units straight to the right gets a side of 2
        // / 5 = 0.4.
        const float nearness = 1.0f - InverseLerp(source.MinDistance(), source.MaxDistance(), distance);
        // Inside the full-volume distance a sound drifts to the middle instead of flipping from ear to ear.
        const float side = Clamp(offset.x / std::max({distance, source.MinDistance(), 1.0f}), -1.0f, 1.0f);
        mix.gain *= Lerp(1.0f, nearness, source.SpatialBlend());
        mix.pan = Lerp(mix.pan, side, source.SpatialBlend());
    }
    return mix;
}

}  // namespace switchback
