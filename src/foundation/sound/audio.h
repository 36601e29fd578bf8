#pragma once

#include <memory>
#include <vector>

#include "foundation/scene/singleton.h"

namespace switchback {

class AudioMixerGroup;
class AudioSource;

/// Holds one audio source for each of its mixer groups, for sounds that come from nowhere in particular.
class Audio : public Singleton<Audio> {
public:
    void Fields(FieldVisitor& field) override;
    bool UseDontDestroyOnLoad() const override { return true; }

    /// The source that plays into `group`; empty when there is none.
    Ref<AudioSource> Item(const std::shared_ptr<AudioMixerGroup>& group) const;

protected:
    void OnAwake() override;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _audioMixerGroups;

    std::vector<Ref<AudioSource>> _audioSources;
};

}  // namespace switchback
