#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace switchback {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip through `Audio`, for binding to an event. The sound outlives this object.
class AudioPlayer : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void PlayOneShot();

    std::shared_ptr<switchback::AudioClip> AudioClip;
    std::shared_ptr<AudioMixerGroup> OutputAudioMixerGroup;
    float VolumeScale = 1.0f;
};

}  // namespace switchback
