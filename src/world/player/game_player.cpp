/*
 * Steers whichever body the player controls and brings it back when it falls out of the world.
 * Joystick input becomes orders to the body's navigator, while the frame update checks the height
 * and now and then records a spot on the navigation mesh to return to. Changing bodies goes
 * through `TakeControlOf`, either directly or early in a fading swap. Swaps and respawns are
 * routines that last several frames, so they switch input off meanwhile and have to switch it on
 * again at the end.
 */
#include "world/player/game_player.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "foundation/scene/layer.h"
#include "foundation/sound/audio_source_plus.h"
#include "game/data/data_count_table.h"
#include "game/game.h"
#include "navigation/animation/character_animation.h"
#include "presentation/camera/target_camera.h"
#include "presentation/effects/character_fx.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_player_input.h"
#include "ui/root/game_ui.h"
#include "world/characters/action_range.h"
#include "world/characters/buoyant_character.h"
#include "world/characters/carry_character.h"
#include "world/characters/jump_character.h"
#include "world/items/item_data.h"
#include "world/player/player_character.h"

namespace switchback {
namespace {

constexpr float LeastWalkingPush = 0.2f;
// Pushes above this count as 1, so a vector normalised slightly short still reads the end of the
// speed ramp.
constexpr float FullPush = 0.999f;
/// Orders aim this many stick lengths ahead, so that the body never arrives.
constexpr float OrderReach = 2.0f;

constexpr float BottomOfWorld = -60.0f;
constexpr double SafePointInterval = 0.2;
// The y of a unit normal is the cosine of the slope, so 0.75 allows about 41 degrees.
constexpr float SafeGroundNormalY = 0.75f;
// Squared: 0.01 stands for a distance of 0.1.
constexpr float OnMeshDistanceSquared = 0.01f;
constexpr float ScreenFadeSeconds = 0.5f;

constexpr float HeardFromItsPlace = 1.0f;
constexpr float HeardEverywhere = 0.0f;

struct RespawnEvent {
    EventHandler<GamePlayer> playerRespawned;
};

void SetSpatialBlend(const Ref<GameCharacterMovement>& body, float blend) {
    if (body && body->GetAudioSourcePlus()) {
        if (const Ref<AudioSource> source = body->GetAudioSourcePlus()->Owner().Find<AudioSource>()) {
            source->SetSpatialBlend(blend);
        }
    }
}

void SetJumpingAndSwimming(GameCharacterMovement& body, bool isEnabled) {
    body.GetJumpCharacter().SetEnabled(isEnabled);
    body.GetBuoyantCharacter().SetEnabled(isEnabled);
}

RoutineHandle WarpWithFadeTo(GameCharacterMovement& body, const Transform& place) {
    return body.WarpToWithFade(place.Position(), place.Rotation(), /*samplePosition=*/false);
}

}  // namespace

GamePlayer::GameProfile::GameProfile() : Items(std::make_shared<DataCountTable<ItemData>>()) {}

void GamePlayer::GameProfile::Fields(FieldVisitor& field) {
    field("Items", Items);
}

Ref<GameCharacterMovement> GamePlayer::ControlledBody() {
    const bool hasPlayer = Game::HasInstance() && Game::Instance().Player();
    return hasPlayer ? Game::Instance().Player()->ControlledCharacter() : nullptr;
}

bool GamePlayer::IsPlayer(const IInteractor& interactor) {
    // An interactor's address is never null, so without a body this is false.
    return ControlledBody().Get() == &interactor;
}

bool GamePlayer::IsPlayer(const Collider& collider) {
    const Ref<GameCharacterMovement> body = ControlledBody();
    return body && body->GetNavigator().GetCollider() == &collider;
}

bool GamePlayer::IsPlayer(const ActionRange& actionRange) {
    const Ref<GameCharacterMovement> body = ControlledBody();
    return body && body->GetActionRange() == &actionRange;
}

bool GamePlayer::IsPlayer(const CarryCharacter& carryCharacter) {
    const Ref<GameCharacterMovement> body = ControlledBody();
    return body && &body->GetCarryCharacter() == &carryCharacter;
}

EventHandler<GamePlayer>& GamePlayer::PlayerRespawned() {
    return PerEngine<RespawnEvent>().playerRespawned;
}

void GamePlayer::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_joystickMagnitudeToSpeedRamp", _joystickMagnitudeToSpeedRamp);
    field("_playerCharacter", _playerCharacter);
}

void GamePlayer::LoadProfile(std::shared_ptr<GameProfile> profile) {
    _profile = std::move(profile);
    _inventory.LoadProfile(_profile->Items);
}

// Gaining a first body or letting go of the last takes effect at once. Going from one body to
// another is left to a routine.
void GamePlayer::SetControlledCharacter(const Ref<GameCharacterMovement>& character) {
    const Ref<GameCharacterMovement> previous = _controlledCharacter;
    if (character == previous) {
        return;
    }
    if (previous && character) {
        // The earlier swap's handle is passed in before it is overwritten, so swaps asked for in
        // quick succession take turns.
        _swapCharacterRoutineHandle = StartRoutine(SwapTo(character, _swapCharacterRoutineHandle));
        return;
    }

    if (previous) {
        SetJumpingAndSwimming(*previous, false);
        previous->GetNavigator().SetForceHoldPosition(false);
    }
    TakeControlOf(character);
    TargetCamera& camera = TargetCamera::Instance();
    // A camera that has been pointed at something else meanwhile is left there.
    if (!previous || camera.TrackedTargetTransform() == previous->CameraTrackingTransform()) {
        camera.SetTrackedTargetTransform(character ? character->CameraTrackingTransform() : nullptr);
    }
}

void GamePlayer::SetDisableMoveInput(bool disable) {
    // Acts on the change to true alone, so repeating the call does not stop the body again.
    if (std::exchange(_disableMoveInput, disable) != disable && disable && _controlledCharacter) {
        _controlledCharacter->GetNavigator().Stop();
        _controlledCharacter->GetNavigator().SetForceHoldPosition(false);
    }
}

// A push of 0.1 just turns the body. One of 0.6 reads the ramp at 0.6 and aims 1.2 units ahead, a
// point that moves on with the body at the next call.
void GamePlayer::InputMove(Vector3 direction) {
    if (_disableMoveInput || !_controlledCharacter) {
        return;
    }
    Navigator& navigator = _controlledCharacter->GetNavigator();
    navigator.SetForceHoldPosition(false);

    const float push = Length(direction) > FullPush ? 1.0f : Length(direction);
    const Vector3 ahead = navigator.Position() + direction * OrderReach;
    if (push < LeastWalkingPush) {
        navigator.LookAt(ahead, /*autoStop=*/true);
    } else {
        navigator.SetMoveSpeedMultiplier(_joystickMagnitudeToSpeedRamp.Evaluate(push));
        navigator.MoveTo(ahead, /*usesPathfinding=*/false);
    }
}

void GamePlayer::InputStop() {
    if (!_disableMoveInput && _controlledCharacter) {
        _controlledCharacter->GetNavigator().SetForceHoldPosition(true);
    }
}

RoutineHandle GamePlayer::Respawn(bool fadeScreen) {
    // `OnFrame` asks again in each frame that the body is still below the world, and that must not
    // restart the fade. A respawn under way keeps its own `fadeScreen`.
    if (!_respawnRoutineHandle.IsRunning()) {
        _respawnRoutineHandle = StartRoutine(RespawnBody(fadeScreen), Segment::LateFrame);
    }
    return _respawnRoutineHandle;
}

Ref<Transform> GamePlayer::CollectTransform() const {
    // The cast to a reference throws `std::bad_cast` if the body is no inventory provider.
    return dynamic_cast<const IInventoryProvider&>(*_controlledCharacter).CollectTransform();
}

void GamePlayer::OnCreate() {
    SetControlledCharacter(_playerCharacter);
}

void GamePlayer::OnFrame() {
    if (!_controlledCharacter) {
        return;
    }
    if (_controlledCharacter->GetNavigator().Position().y < BottomOfWorld) {
        Respawn(/*fadeScreen=*/true);
    }
    // The time starts at minus infinity, so the first sample needs no wait.
    if (Time::Now() - _latestSamplePositionForRespawnPositionTime > SafePointInterval && IsOnSafeGround()) {
        SampleRespawnPosition();
    }
}

bool GamePlayer::IsOnSafeGround() const {
    const CharacterMovementNavigator& navigator = _controlledCharacter->GetNavigator();
    return navigator.IsMoving() && navigator.UseGravity() && navigator.IsGrounded() &&
           navigator.Mover()->GroundNormal().y > SafeGroundNormalY &&
           !_controlledCharacter->GetBuoyantCharacter().IsTouchingArea();
}

void GamePlayer::SampleRespawnPosition() {
    // Noted even if the sampling then fails, which holds the mesh queries to one per interval.
    _latestSamplePositionForRespawnPositionTime = Time::Now();
    const Navigator& navigator = _controlledCharacter->GetNavigator();
    NavMeshHit hit;
    // A mesh point 0.2 away gives 0.04, over the limit of 0.01, and the earlier position stays.
    if (Navigation::Instance().SamplePosition(navigator.Position(), hit, navigator) &&
        DistanceSquared(hit.position, navigator.Position()) < OnMeshDistanceSquared) {
        _respawnPosition = hit.position;
    }
}

Routine GamePlayer::RespawnBody(bool fadeScreen) {
    // Disabling the joystick lets go of the stick.
    const Ref<UIPlayerInput> joystick = GameUI::Instance().HUD()->PlayerInput();
    joystick->SetEnabled(false);

    if (fadeScreen) {
        // Fixes the camera to the point it already aims at, so that it does not follow the lost
        // body during the fade.
        TargetCamera::Instance().SetTargetPosition(TargetCamera::Instance().TargetPosition());
        co_await GameUI::Instance().FadeScreen(true, ScreenFadeSeconds, false);
    } else {
        co_await _controlledCharacter->FX()->FadeVisible(false);
    }

    // Read after the fade, during which control may have changed, and kept so that the remaining
    // steps deal with one body.
    const Ref<GameCharacterMovement> body = _controlledCharacter;
    const Quaternion heading = LookRotation(Horizontal(GetTransform().Position() - _respawnPosition));
    body->GetNavigator().WarpTo(_respawnPosition, heading, /*samplePosition=*/true);
    // The warp takes until the next physics step, and the camera must not snap to where the body was lost. But a
    // popup that has stopped time must not be left behind the black screen.
    while (body->GetNavigator().IsWarping() && Time::Scale() > 0.0f) {
        co_await NextFrame();
    }
    PlayerRespawned().Raise(*this);

    // This restarts the animator, which may be lying in a dying pose.
    SceneObject& model = body->GetCharacterAnimation()->Owner();
    model.SetActive(false);
    model.SetActive(true);
    // Has to follow the restart, which would throw the carrying pose away.
    body->GetCarryCharacter().RestorePose();

    if (fadeScreen) {
        TargetCamera::Instance().SetTrackedTargetTransform(body->CameraTrackingTransform());
        TargetCamera::Instance().WarpToTargetPosition();
        co_await GameUI::Instance().FadeScreen(false, ScreenFadeSeconds, false);
    } else {
        co_await body->FX()->FadeVisible(true);
    }
    joystick->SetEnabled(true);
}

void GamePlayer::TakeControlOf(const Ref<GameCharacterMovement>& character) {
    SetSpatialBlend(_controlledCharacter, HeardFromItsPlace);
    _controlledCharacter = character;
    SetSpatialBlend(character, HeardEverywhere);
    if (character) {
        SetJumpingAndSwimming(*character, true);
    }
}

Routine GamePlayer::SwapTo(Ref<GameCharacterMovement> character, RoutineHandle earlierSwap) {
    co_await earlierSwap;
    const Ref<GameCharacterMovement> previous = _controlledCharacter;
    // Either may have gone during the earlier swap.
    if (!character || !previous) {
        // With one of the two gone there is nobody to trade places with. An empty `previous` makes
        // this a direct take-over instead of another swap, and passing `previous` itself changes
        // nothing.
        SetControlledCharacter(character ? character : previous);
        co_return;
    }

    // Must come before `TakeControlOf`, as it stops the body that is controlled at this moment,
    // the old one.
    SetDisableMoveInput(true);
    TargetCamera::Instance().SetTrackedTargetTransform({});
    TakeControlOf(character);
    previous->Owner().SetLayer(Layer::CharacterPhysicPassCharacter());
    character->Owner().SetLayer(Layer::CharacterPhysicPassCharacter());

    // Both places must be read before either body moves, or the two would end up together. This
    // call begins with a fade, so `previous` still stands at its old place when the next line
    // reads it.
    WarpWithFadeTo(*previous, character->GetTransform());
    co_await WarpWithFadeTo(*character, previous->GetTransform());

    if (previous) {
        previous->GetNavigator().SetForceHoldPosition(false);
        previous->Owner().SetLayer(Layer::CharacterPhysicDefault());
    }
    if (character) {
        character->Owner().SetLayer(Layer::CharacterPhysicDefault());
        TargetCamera::Instance().SetTrackedTargetTransform(character->CameraTrackingTransform());
    }
    // Done even when both bodies are gone, or the next one would take no orders.
    SetDisableMoveInput(false);
}

}  // namespace switchback
