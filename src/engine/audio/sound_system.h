#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/ref.h"

namespace switchback {

class AudioClip;
class AudioSource;
class Transform;

/// One playing of one clip.
struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    bool isOneShot = false;
    float delay = 0.0f;  ///< Real seconds until it begins.

    bool hasBegun = false;
    float position = 0.0f;  ///< Seconds into the clip.
    std::optional<SoundOutput::Channel> channel;
};

/// Keeps time for every sound by the frames alone, so that the game behaves the same with and without speakers.
class SoundSystem : public System {
public:
    static SoundSystem& Get() { return PerEngine<SoundSystem>(); }

    /// Sounds are heard from now on; with none, the game runs silent.
    void SetOutput(std::unique_ptr<SoundOutput> output);
    SoundOutput* Output() const { return _output.get(); }
    void SetPaused(bool isPaused);

    void Start(Voice voice) { _voices.push_back(std::move(voice)); }
    void StopClipOf(const AudioSource& source);
    void StopAllOf(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    const std::vector<Voice>& Voices() const { return _voices; }

    void AddListener(Transform& listener);
    void RemoveListener(Transform& listener);

    void Step(Phase phase) override;

private:
    template <class Predicate>
    void StopWhere(Predicate isStopped);
    /// False once the voice has ended.
    bool Advance(Voice& voice, float seconds);
    VoiceMix MixOf(const Voice& voice) const;

    std::unique_ptr<SoundOutput> _output;
    std::vector<Voice> _voices;
    std::vector<Ref<Transform>> _listeners;
    bool _isPaused = false;
};

}  // namespace switchback
