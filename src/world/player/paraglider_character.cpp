/*
 * Checks in every late frame whether the glider should be open, and lowers the body while it is.
 * Landing or swimming closes it first, then a released joystick; opening is considered only when
 * neither applies. SetIsParagliding is the single switch that keeps gravity, animation, speed and
 * interactions in step with the state. It relies on the character that OnCreate finds.
 */
#include "world/player/paraglider_character.h"

#include "engine/animator/animator.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/time.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/tweens/tween_sequence.h"
#include "foundation/scene/layer.h"
#include "foundation/sound/audio_source_plus.h"
#include "game/game.h"
#include "navigation/animation/character_animator_hash.h"
#include "world/characters/buoyant_character.h"
#include "world/player/game_player.h"
#include "world/player/player_character.h"

namespace switchback {
namespace {

constexpr float SwingSeconds = 0.3f;
constexpr float FoldSeconds = 0.2f;
constexpr float FallingGravityMultiplier = 2.0f;

}  // namespace

void ParagliderCharacter::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_paragliderPivotTransform", _paragliderPivotTransform);
    field("_audioSourcePlus", _audioSourcePlus);
    field("_openParagliderAudioClips", _openParagliderAudioClips);
    field("_landingUIObject", _landingUIObject);
}

void ParagliderCharacter::SetIsParagliding(bool isParagliding) {
    // OnLateFrame asks for the closed state again in each frame on the ground; returning here
    // keeps the tweens and gravity from being restarted. The new state is stored first because
    // AnimateGlider reads it.
    if (std::exchange(_isParagliding, isParagliding) == isParagliding) {
        return;
    }
    AnimateGlider();
    // Closing does not hide the marker: after the finger lifts in mid-air it stays until landing
    // or OnDisable.
    if (isParagliding) {
        ShowLandingMarker(true);
    }

    // Switching gravity off and on forgets the speed of the fall so far.
    Navigator& navigator = _playerCharacter->GetNavigator();
    navigator.SetUseGravity(false);
    // OnLateFrame does the sinking, so gravity must add nothing during the glide.
    navigator.SetGravityMultiplier(isParagliding ? 0.0f : FallingGravityMultiplier);
    navigator.SetUseGravity(true);

    _playerCharacter->GetAnimator()->SetBool(CharacterAnimatorHash::IsParagliding, isParagliding);
    const BuoyantCharacter& swimmer = _playerCharacter->GetBuoyantCharacter();
    // Coming down in water also closes the glider, and the swimming speed must then apply instead
    // of 1.
    const float multiplierWithoutGlider = swimmer.IsSwimming() ? swimmer.SwimSpeedMultiplier() : 1.0f;
    _playerCharacter->SetMoveSpeedMultiplier(isParagliding ? _moveSpeedMultiplier : multiplierWithoutGlider);
    _playerCharacter->SetDisableInteractions(isParagliding);
}

void ParagliderCharacter::OnCreate() {
    _playerCharacter = Owner().Find<PlayerCharacter>();
    // The closed pose is set directly, since SetIsParagliding(false) returns early on a glider
    // that starts closed.
    _paragliderPivotTransform->SetLocalEulerAngles(HideRotation);
    _paragliderPivotTransform->SetLocalScale(HideScale);
}

void ParagliderCharacter::OnLateFrame() {
    if (HasLanded()) {
        SetIsParagliding(false);
        ShowLandingMarker(false);
    } else if (!Game::Instance().Player()->MoveInputHeld()) {
        SetIsParagliding(false);
    } else if (!_isParagliding && ShouldOpen()) {
        PlayOpeningSound();
        SetIsParagliding(true);
    }

    if (_isParagliding) {
        GetTransform().SetPosition(GetTransform().Position() + Vectors::Down * (DownwardSpeed * Time::Delta()));
    }
}

void ParagliderCharacter::OnDisable() {
    ShowLandingMarker(false);
}

bool ParagliderCharacter::HasLanded() const {
    return _playerCharacter->GetNavigator().IsGrounded() || _playerCharacter->GetBuoyantCharacter().IsSwimming();
}

// The ray starts MinHeight above the body and is twice as long: from height 10 it runs from 12 to
// 8, so ground at 8.5 prevents opening.
bool ParagliderCharacter::ShouldOpen() const {
    // Steering is ignored during a jump.
    return !_playerCharacter->GetNavigator().IgnoreMotion() && !Game::Instance().Player()->DisableMoveInput() &&
           !Physics::CastRay(GetTransform().Position() + Vectors::Up * MinHeight, Vectors::Down, 2.0f * MinHeight,
                             Layer::MaskTerrainGround());
}

void ParagliderCharacter::PlayOpeningSound() {
    _audioSourcePlus->Cooldown = 0.0f;
    _audioSourcePlus->AudioClips = _openParagliderAudioClips;
    _audioSourcePlus->PlayRandomized();
}

void ParagliderCharacter::AnimateGlider() {
    const Ref<Transform>& pivot = _paragliderPivotTransform;
    const Ease ease = _isParagliding ? Ease::OutBack : Ease::InQuad;
    const Quaternion rotation = FromEuler(_isParagliding ? ShowRotation : HideRotation);
    const Vector3 scale = _isParagliding ? ShowScale : HideScale;

    // Running tweens must go first, or a quick change of state would leave two of them pulling the
    // pivot in different directions.
    KillTweens(pivot);
    TweenSequence(pivot)
        .Add(TweenLocalRotation(pivot, rotation, SwingSeconds).Eased(ease))
        .AddAlongside(TweenScale(pivot, scale, _isParagliding ? SwingSeconds : FoldSeconds).Eased(ease));
}

void ParagliderCharacter::ShowLandingMarker(bool isShown) {
    if (_landingUIObject) {
        _landingUIObject->SetActive(isShown);
    }
}

}  // namespace switchback
