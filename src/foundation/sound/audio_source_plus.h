#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class AudioClip;
class AudioSource;

/// Plays one of its clips at random, with some variation, through the audio source of its object or else through the
/// default one. Requests that come within the cooldown are dropped.
class AudioSourcePlus : public Component {
public:
    using Clip = std::shared_ptr<switchback::AudioClip>;

    /// As a pitch: draw one from `Pitch`.
    static constexpr float RandomPitch = std::numeric_limits<float>::quiet_NaN();

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// For emitters whose object has no source.
    static Ref<AudioSource> DefaultAudioSource();
    static void SetDefaultAudioSource(Ref<AudioSource> source);

    /// `volumeScale` counts only for one-shots.
    void PlayRandomized(float volumeScale = 1.0f, float pitch = RandomPitch);
    void ResetCooldown() { _lastPlayTime = Never; }

    /// The first of `AudioClips`, if there is one.
    Clip AudioClip() const { return AudioClips.empty() ? nullptr : AudioClips.front(); }
    /// Makes it the only clip.
    void SetAudioClip(Clip clip) { AudioClips.assign(1, clip); }

    std::vector<Clip> AudioClips;
    bool PlayOnEnable = false;
    bool PlayOneShot = false;  ///< Sounds overlap rather than cut each other off.
    // Each of these three is a lowest and a highest value.
    Vector2 Delay{0.0f, 0.0f};  ///< Seconds; not for one-shots.
    Vector2 Pitch{1.0f, 1.0f};
    Vector2 StereoPan{0.0f, 0.0f};
    float Cooldown = 0.15f;  ///< Seconds of game time.

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr double Never = -std::numeric_limits<double>::infinity();

    bool FindSource();

    double _lastPlayTime = Never;
    Ref<AudioSource> _audioSource;
};

}  // namespace switchback
