#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace switchback {

/// Plays its clip, and any number of one-shots on top. Sounds run on real time, follow the source's settings while
/// they play, and stop when it is disabled. A source that is not active and enabled ignores requests to play.
class AudioSource : public Component {
public:
    void Fields(FieldVisitor& field) override;
    /// Ahead of ordinary components, which may play through it as they are enabled.
    int StepOrder() const override { return -1; }

    /// Starts the clip from its beginning.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    /// Ends the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot sounds, or waits out its delay.
    bool IsPlaying() const;

    /// A new clip counts from the next `Play`.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }

    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { _outputGroup = std::move(group); }

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// 2 plays twice as fast and an octave higher.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }

    /// From -1, left, to 1, right.
    float StereoPan() const { return _stereoPan; }
    void SetStereoPan(float pan) { _stereoPan = pan; }

    /// 0 is heard the same everywhere; 1 is heard from where the source stands.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }

    /// A spatial sound is at full volume up to the first distance and fades evenly to silence at the second.
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }

    bool Loop() const { return _loop; }

    bool Muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    /// Plays the clip each time the source is enabled. Switching this off in another component's creation step is
    /// still in time.
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool playOnEnable);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool isPaused) override;

private:
    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _outputGroup;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _stereoPan = 0.0f;
    float _spatialBlend = 0.0f;
    float _minDistance = 5.0f;
    float _maxDistance = 30.0f;
    bool _loop = false;
    bool _muted = false;
    bool _playOnEnable = false;

    long _playedOnEnableFrame = -1;
};

}  // namespace switchback
