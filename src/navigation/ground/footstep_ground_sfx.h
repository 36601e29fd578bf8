#pragma once

#include "engine/scene/component.h"
#include "navigation/ground/audio_clip_set.h"
#include "navigation/ground/ground_behaviour.h"

namespace switchback {

/// Offers its footstep and landing sounds to the characters that stand on this ground.
class FootstepGroundSFX : public Component, public IGroundBehaviour {
public:
    void Fields(FieldVisitor& field) override;

    std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& character) override;

    AudioClipSet AudioClips;
    AudioClipSet LandingAudioClips;

private:
    class GroundBehaviourHandler;
};

}  // namespace switchback
