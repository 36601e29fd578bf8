/*
 * Offers a ground's two clip sets to the sound source of the character that steps on it, and
 * withdraws them when the character leaves. The handler finds the source once, and a character
 * without one is left alone.
 */
#include "navigation/ground/footstep_ground_sfx.h"

#include "engine/assets/fields.h"
#include "navigation/ground/footstep_source_sfx.h"

namespace switchback {
namespace {

// Any offer above 0 drowns out the ground. Between two grounds, the one stepped on last is heard.
constexpr int GroundPriority = 0;

}  // namespace

class FootstepGroundSFX::GroundBehaviourHandler : public switchback::GroundBehaviourHandler<FootstepGroundSFX> {
public:
    explicit GroundBehaviourHandler(SceneObject& character) : _footstepSourceSFX(character.Find<FootstepSourceSFX>()) {}

    void OnEnter(FootstepGroundSFX& ground) override {
        if (_footstepSourceSFX) {
            _footstepSourceSFX->RegisterFootstepSFX(ground.AudioClips, GroundPriority);
            _footstepSourceSFX->RegisterLandingSFX(ground.LandingAudioClips, GroundPriority);
        }
    }

    void OnExit(const Ref<FootstepGroundSFX>& ground) override {
        if (_footstepSourceSFX) {
            // The sets of a destroyed ground have lapsed; withdrawing any set makes the source notice.
            const AudioClipSet none;
            // The sets must arrive uncopied, since a copy has another identity and would match no
            // offer. That is why `none` is a named object: with a temporary in its place, the
            // conditional would yield a copy.
            _footstepSourceSFX->UnregisterFootstepSFX(ground ? ground->AudioClips : none);
            _footstepSourceSFX->UnregisterLandingSFX(ground ? ground->LandingAudioClips : none);
        }
    }

private:
    Ref<FootstepSourceSFX> _footstepSourceSFX;
};

void FootstepGroundSFX::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("AudioClips", AudioClips);
    field("LandingAudioClips", LandingAudioClips);
}

std::unique_ptr<IGroundBehaviourHandler> FootstepGroundSFX::CreateHandler(SceneObject& character) {
    return std::make_unique<GroundBehaviourHandler>(character);
}

}  // namespace switchback
