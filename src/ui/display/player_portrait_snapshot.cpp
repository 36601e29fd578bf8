/*
 * Turns a character into two sprites by copying it under a pivot, posing the copy and letting two
 * cameras render it off screen. The container is switched on before the copy is made and off after
 * the copy is destroyed. The whole capture runs within one call, and both sprites stay until the
 * next capture replaces them.
 */
#include "ui/display/player_portrait_snapshot.h"

#include "engine/animator/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "foundation/scene/layer.h"
#include "game/game.h"
#include "navigation/animation/character_animation.h"
#include "navigation/animation/rig_pose.h"
#include "presentation/effects/character_fx.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr int PortraitSize = 256;
constexpr int PreviewSize = 512;
constexpr int Samples = 4;

std::shared_ptr<Sprite> Photograph(Camera& camera, int size) {
    const auto film = std::make_shared<RenderTexture>(size, size, Samples);
    // The camera has this texture as its target for a single render. The sprite is built from what
    // is read back, so the camera can let go of the texture before that.
    camera.SetTarget(film);
    camera.Render();
    camera.SetTarget(nullptr);
    return std::make_shared<Sprite>(film->ReadBack());
}

}  // namespace

void PlayerPortraitSnapshot::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_photoshootContainer", _photoshootContainer);
    field("_cameraPortrait", _cameraPortrait);
    field("_cameraPreview", _cameraPreview);
    field("_pivot", _pivot);
    field("_rigPose", _rigPose);
}

void PlayerPortraitSnapshot::Capture() {
    // Expects a player who already controls a character, since each link of the chain is used
    // directly.
    Capture(Game::Instance().Player()->ControlledCharacter()->GetCharacterAnimation());
}

void PlayerPortraitSnapshot::Capture(const Ref<CharacterAnimation>& model) {
    const std::string name = model->Name();
    _photoshootContainer->SetActive(true);
    const Ref<CharacterAnimation> copy = MakeCopy(model, {.parent = _pivot});
    copy->Owner().SetName(name);
    Pose(*copy);

    _currentPortrait = Photograph(*_cameraPortrait, PortraitSize);
    _currentPreview = Photograph(*_cameraPreview, PreviewSize);

    // At once, or a second capture in this frame would have two sitters.
    DestroyNow(copy->Owner());
    _photoshootContainer->SetActive(false);
}

void PlayerPortraitSnapshot::Pose(CharacterAnimation& copy) const {
    // The animator goes off before the pose is applied, so that its playback does not compete with
    // the pose.
    copy.GetAnimator()->SetEnabled(false);
    _rigPose->Apply(copy.GetTransform());

    // Looked up under the copy, so these calls go to the effects component of the copy and not to
    // that of the model.
    const Ref<CharacterFX> effects = copy.Owner().FindInChildren<CharacterFX>();
    effects->SetLayerToRenderers(Layer::Overlay());
    effects->SetUsesCurvedShaders(false);
    effects->SetUsesCustomAmbientShaders(true);
    effects->SetIsVisible(true);
}

}  // namespace switchback
