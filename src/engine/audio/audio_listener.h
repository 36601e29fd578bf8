#pragma once

#include "engine/audio/sound_system.h"
#include "engine/scene/component.h"

namespace switchback {

/// The ears: spatial sounds are heard from the one enabled last. Without any, no sound has a position.
class AudioListener : public Component {
protected:
    void OnEnable() override { SoundSystem::Get().AddListener(GetTransform()); }
    void OnDisable() override { SoundSystem::Get().RemoveListener(GetTransform()); }
};

}  // namespace switchback
