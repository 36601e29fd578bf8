#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "navigation/ground/audio_clip_set.h"

namespace switchback {

class AudioSourcePlus;

/// A character's footstep and landing sounds. Of the clip sets that are offered to it, it plays the one of highest
/// priority; among equals, the one offered last. Offering a set twice does nothing.
class FootstepSourceSFX : public Component {
public:
    /// Sits beside the character's animator and hears the "Step" events of its clips.
    class AnimationEventListener : public Component {
    public:
        void Fields(FieldVisitor& field) override;
        void Operations(OperationVisitor& operation) override;

        void Step();

        Ref<switchback::AudioSourcePlus> AudioSourcePlus;
    };

    FootstepSourceSFX();
    ~FootstepSourceSFX() override;

    void Fields(FieldVisitor& field) override;

    void RegisterFootstepSFX(const AudioClipSet& audioClips, int priority);
    void UnregisterFootstepSFX(const AudioClipSet& audioClips);
    void RegisterLandingSFX(const AudioClipSet& landingAudioClips, int priority);
    void UnregisterLandingSFX(const AudioClipSet& audioClips);

    void PlayLandSFX();

protected:
    void OnCreate() override;

private:
    class PrioritySFX;
    class Offers;

    // A character without these is silent.
    Ref<AudioSourcePlus> _landingAudioSourcePlus;
    Ref<AudioSourcePlus> _footstepsAudioSourcePlus;

    std::unique_ptr<Offers> _priorityFootstepSFX;
    std::unique_ptr<Offers> _priorityLandingSFX;
};

}  // namespace switchback
