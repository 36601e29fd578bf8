/*
 * Feeds a character's animator from two sides: each late frame it samples the movement target and
 * writes speed, slope and flags, while calls from outside start actions, reactions, swimming and
 * loose clips. Locomotion runs through TrackSpeed and TrackSlope into WriteLocomotion, which is
 * skipped once speed and slope have settled. Actions resolve to animator states through the info
 * asset, then UpdateActionLayerWeights picks the whole body or the upper half. Loose clips go
 * through one routine, so a new request replaces the last. The per-frame work needs an info asset
 * and a target.
 */
#include "navigation/animation/character_animation.h"

#include "engine/animator/clip_player.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"
#include "navigation/animation/character_animation_info.h"
#include "navigation/animation/character_animation_target.h"
#include "navigation/animation/character_animator_hash.h"
#include "navigation/animation/character_state_machine.h"

namespace switchback {
namespace {

namespace Hash = CharacterAnimatorHash;

constexpr float ShortestActionSeconds = 0.1f;
constexpr float ActionFadeSeconds = 0.2f;
constexpr float SwimFadeInSeconds = 0.5f;
constexpr float SwimFadeOutSeconds = 0.1f;

/// Long enough for the blend between walking and running to settle.
constexpr double SpeedSettleSeconds = 0.4;
constexpr float MoveLerpSmoothTime = 0.1f;
constexpr float MoveLerpSnap = 0.01f;
constexpr float NoticeableSlopeChange = 0.05f;

/// A divisor of 0 stands for "not set" and leaves the value as it is.
float DivideUnlessZero(float value, float divisor) {
    return divisor == 0.0f ? value : value / divisor;
}

/// Only `UseItem` may be asked for again while its channel is playing.
bool IsRepeatOfChannel(CharacterActionAnimation action, int comboIndex) {
    using enum CharacterActionAnimation;
    // Steps 0 and 1 pick two different states, the start and the channel. From step 2 on, the
    // channel state would only be faded into again, so Play drops the request.
    return comboIndex > 1 && (action == Spin || action == ThrowMagic || action == UseMagic);
}

// Gives 0 for walking, 1 for running and a share in between. With a transition of (3, 5) a speed
// of 4 gives 0.5; with (4, 4) there is no range to interpolate over, so 4 gives 1 and 3.9 gives 0.
float RunShare(float speed, Vector2 transition) {
    if (transition.x >= transition.y) {
        return speed >= transition.x ? 1.0f : 0.0f;
    }
    return InverseLerp(transition.x, transition.y, speed);
}

// Smoothing only creeps towards its goal, so shares above 0.99 or below 0.01 are rounded to the
// end. Otherwise a trace of the other gait could remain when the writes stop.
float SnapToEnds(float share) {
    if (share > 1.0f - MoveLerpSnap) {
        return 1.0f;
    }
    return share < MoveLerpSnap ? 0.0f : share;
}

}  // namespace

CharacterAnimation::ProceduralAnimationPauser::ProceduralAnimationPauser(CharacterAnimation& animation)
    : _animation(animation) {
    // A count rather than a flag lets pausers overlap: with two alive, disposing of one leaves 1
    // and the pause in force.
    ++animation._proceduralAnimationsPauserValue;
}

void CharacterAnimation::ProceduralAnimationPauser::Dispose() {
    // Emptying the reference makes a second call do nothing, which matters because the destructor
    // calls this again after an explicit Dispose.
    if (const Ref<CharacterAnimation> animation = std::exchange(_animation, nullptr)) {
        --animation->_proceduralAnimationsPauserValue;
    }
}

void CharacterAnimation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_characterAnimationInfo", _characterAnimationInfo);
    field("_referenceScale", _referenceScale);
}

// A null asset leaves the animator's controller as it was and only disables the component.
void CharacterAnimation::SetAnimationInfo(const Ref<CharacterAnimationInfo>& info) {
    _characterAnimationInfo = info;
    if (info) {
        GetAnimator()->SetController(info->Controller());
    }
    SetEnabled(info.IsAlive());
}

void CharacterAnimation::SetSleep(bool sleep) {
    // The flag is kept even while there is no animator; OnCreate applies it once it has looked one
    // up.
    _sleep = sleep;
    if (_animator) {
        _animator->SetEnabled(!sleep);
    }
}

void CharacterAnimation::SetIsSwimming(bool isSwimming) {
    if (std::exchange(_isSwimming, isSwimming) == isSwimming) {
        return;
    }
    constexpr int Layer = CharacterStateMachine::BaseSwimmingLayer;
    const Ref<Animator> animator = GetAnimator();
    // An unfinished fade is dropped first, or two tweens would pull the same weight in opposite
    // directions.
    KillTweens(_swimLayerAnimationTweenTarget);
    TweenValue(
        animator, [animator] { return animator->LayerWeight(Layer); },
        [animator](float weight) { animator->SetLayerWeight(Layer, weight); }, isSwimming ? 1.0f : 0.0f,
        isSwimming ? SwimFadeInSeconds : SwimFadeOutSeconds)
        .Tagged(_swimLayerAnimationTweenTarget);
    _latestSpeedChangedTime = Time::Now();
}

bool CharacterAnimation::IsProceduralAnimationsPaused() const {
    // Two independent reasons to pause: the flag is set by the latest played action and lasts
    // until OnActionAnimationEnded, while the count follows the live pausers.
    return _isProceduralAnimationsPausedInternal || _proceduralAnimationsPauserValue > 0;
}

void CharacterAnimation::Play(CharacterActionAnimation actionAnimation, float duration, int comboIndex,
                              ActionLayer layer) {
    if (!_characterAnimationInfo || IsRepeatOfChannel(actionAnimation, comboIndex)) {
        return;
    }
    _latestActionAnimation = actionAnimation;
    _latestActionAnimationLayer = layer;

    Animator& animator = *GetAnimator();
    // An interrupt still pending from an earlier Stop must not hit the action that is about to
    // start.
    animator.ResetTrigger(Hash::ActionInterrupt);
    animator.SetBool(Hash::IsHoldingAction, false);

    const int state = _characterAnimationInfo->GetIDAttack(actionAnimation, comboIndex);
    const CharacterActionAnimations::Item& item = _characterAnimationInfo->GetActionInfo(state);
    // With a ratio of 0.5, a duration of 1 second gives the whole clip 2 seconds. A duration of 0
    // counts as 0.1, so the result stays above zero for a positive ratio.
    _actionTimeNormalized = DivideUnlessZero(std::max(duration, ShortestActionSeconds), item.Ratio);
    animator.CrossFade(state, ActionFadeSeconds, CharacterStateMachine::BaseActionsLayer);
    UpdateActionLayerWeights();
    _isProceduralAnimationsPausedInternal = item.PauseProceduralAnimations;
}

void CharacterAnimation::PlayHold(CharacterActionAnimation actionAnimation, ActionLayer layer) {
    if (!_characterAnimationInfo) {
        return;
    }
    _latestActionAnimation = actionAnimation;
    _latestActionAnimationLayer = layer;
    // During a hold, a further call updates the recorded action, the layer and the weights, but
    // does not start the pose afresh.
    if (!IsHoldingAction()) {
        GetAnimator()->SetBool(Hash::IsHoldingAction, true);
        GetAnimator()->CrossFade(_characterAnimationInfo->GetIDHold(actionAnimation), ActionFadeSeconds,
                                 CharacterStateMachine::BaseActionsLayer);
    }
    UpdateActionLayerWeights();
}

void CharacterAnimation::Stop(bool isInterruption) {
    // Killing the routine also skips the Stop at the end of PlayClips, so the player is stopped
    // here. This comes before the asset check because loose clips play without an asset too.
    if (_clipPlaybackRoutineHandle.IsRunning()) {
        _clipPlaybackRoutineHandle.Kill();
        _clipPlayer->Stop();
    }
    if (!_characterAnimationInfo) {
        return;
    }
    Animator& animator = *GetAnimator();
    animator.SetBool(Hash::IsHoldingAction, false);
    // The trigger is set only during an action; set at rest, it could linger and end the next one.
    if (animator.GetBool(Hash::IsActing)) {
        animator.SetTrigger(isInterruption ? Hash::ActionInterrupt : Hash::ActionEnd);
    }
}

bool CharacterAnimation::IsHoldingAction() const {
    return GetAnimator()->GetBool(Hash::IsHoldingAction);
}

// Shows the action on exactly one of the two layers. An explicit layer is taken as it is; Default
// follows the target's movement, so WriteMovementFlags calls this again when that changes. Without
// a target, Default means the whole body.
void CharacterAnimation::UpdateActionLayerWeights() {
    bool isUpperBodyOnly = _latestActionAnimationLayer == ActionLayer::UpperBody;
    if (_latestActionAnimationLayer == ActionLayer::Default && _target) {
        isUpperBodyOnly = _target->IsMoving() || _target->IsTurning();
    }
    GetAnimator()->SetLayerWeight(CharacterStateMachine::BaseActionsLayer, isUpperBodyOnly ? 0.0f : 1.0f);
    GetAnimator()->SetLayerWeight(CharacterStateMachine::UpperBodyActionsLayer, isUpperBodyOnly ? 1.0f : 0.0f);
}

// A draw of 0.6 becomes 0.7, 0.85 stays, and 1.1 becomes 1. Each end takes 0.2 of the 0.7 wide
// range, about 29% of the draws.
void CharacterAnimation::PlayHurt() {
    // Drawn from a wider range than is used, so that the weakest and the strongest reaction are the commonest.
    const float strength = Clamp(Random::Range(0.5f, 1.2f), 0.7f, 1.0f);
    GetAnimator()->SetLayerWeight(CharacterStateMachine::BaseStrafingLayer, strength);
    GetAnimator()->SetTrigger(Hash::Hurt);
}

void CharacterAnimation::PlayFallRecover() {
    GetAnimator()->SetTrigger(Hash::FallRecover);
}

void CharacterAnimation::PlaySpawn() {
    GetAnimator()->Play(Hash::Spawn);
    _isPlayingSpawn = true;
}

RoutineHandle CharacterAnimation::Play(std::shared_ptr<AnimationClip> clip, float transitionDuration,
                                       float normalizedSpeed) {
    return Play({{std::move(clip), transitionDuration, normalizedSpeed}});
}

RoutineHandle CharacterAnimation::Play(std::vector<PlayAnimationInfo> clips) {
    // Two routines would steer the same clip player. The player itself is not stopped, so the
    // first new clip can fade in from the old one.
    _clipPlaybackRoutineHandle.Kill();
    _clipPlaybackRoutineHandle = StartRoutine(PlayClips(std::move(clips)));
    return _clipPlaybackRoutineHandle;
}

// With an idle of 2 seconds, the way in takes 0.04 seconds and the way out 0.5. The given speed
// counts only when there is no idle.
RoutineHandle CharacterAnimation::CrossFade(std::shared_ptr<AnimationClip> clip, float transitionDuration,
                                            float normalizedSpeed) {
    const std::shared_ptr<AnimationClip> idle = _characterAnimationInfo ? _characterAnimationInfo->BaseIdle() : nullptr;
    if (!idle) {
        return Play(std::move(clip), transitionDuration, normalizedSpeed);
    }
    // The idle is hurried through: only its pose is wanted, to fade from and to.
    return Play({{idle, 0.1f, 50.0f}, {std::move(clip), transitionDuration, 1.0f}, {idle, 0.3f, 4.0f}});
}

// The list is taken by value because the routine outlives the call that starts it, and reads the
// clips again after each wait.
Routine CharacterAnimation::PlayClips(std::vector<PlayAnimationInfo> clips) {
    for (const auto& [clip, transitionDuration, speed] : clips) {
        if (!clip) {
            continue;
        }
        if (!_clipPlayer->HasClip(clip->Name())) {
            _clipPlayer->AddClip(clip, clip->Name());
        }
        _clipPlayer->SetClipSpeed(clip->Name(), speed);
        _clipPlayer->CrossFade(clip->Name(), transitionDuration);
        // A speed of 0 freezes the clip on its pose, so the wait lasts until the routine is
        // killed. A clip of 3 seconds at speed 2 waits 1.5.
        co_await Seconds(speed == 0.0f ? Infinity : clip->Length() / speed);
    }
    _clipPlayer->Stop();
}

void CharacterAnimation::OnCreate() {
    _animator = Owner().Find<Animator>();
    _clipPlayer = Owner().Find<ClipPlayer>();
    _target = Owner().FindInParents<ICharacterAnimationTarget>();
    SetSleep(_sleep);
}

void CharacterAnimation::OnEnable() {
    _previousGroundSlope = 0.0f;
    _actionTimeNormalized = 1.0f;
    // No real speed equals this, so the first TrackSpeed after enabling counts as a change and
    // opens the settle window. The empty falling flag forces a first write in the same way.
    _previousSpeed = -Infinity;
    _previousIsFalling.reset();
    if (!_characterAnimationInfo || !_target) {
        SetEnabled(false);
        return;
    }
    // A restart of the animator has cleared these, and they are written only when they change.
    _previousIsMoving = _animator->GetBool(Hash::IsMoving);
    _previousIsTurning = _animator->GetBool(Hash::IsTurning);
}

void CharacterAnimation::OnDisable() {
    // Disabling the component alone leaves the object active and the animator running, so nothing
    // is reset.
    if (Owner().IsActiveInHierarchy()) {
        return;
    }
    // A sleeping animator does not notice the deactivation, and would wake up where it left off.
    if (_animator && _sleep && !_animator->KeepsState()) {
        _animator->Restart();
    }
    _isPlayingSpawn = false;
}

void CharacterAnimation::OnLateFrame() {
    if (_sleep) {
        return;
    }
    TrackSpeed();
    // TrackSlope stands first because it also stores the slope; behind the time check it would be
    // skipped while the speed settles.
    if (TrackSlope() || Time::Now() - _latestSpeedChangedTime < SpeedSettleSeconds) {
        WriteLocomotion();
    }
    WriteMovementFlags();
}

void CharacterAnimation::TrackSpeed() {
    // A model at twice the reference scale moving at 4 is animated as if at 2, since its strides
    // are twice as long. An override is scaled in the same way.
    const float relativeScale = DivideUnlessZero(GetTransform().LocalScale().z, _referenceScale);
    const float speed =
        DivideUnlessZero(_moveSpeedOverride ? *_moveSpeedOverride : _target->MoveSpeed(), relativeScale);
    if (speed != _previousSpeed) {
        _previousSpeed = speed;
        _latestSpeedChangedTime = Time::Now();
    }
}

bool CharacterAnimation::TrackSlope() {
    if (!_target->UsesGroundSlope()) {
        return false;
    }
    const float slope = _target->GroundSlope();
    // The comparison is with the last accepted slope, not the last frame's, so a slow drift adds
    // up: from 0, a slope of 0.03 is ignored and 0.06 is taken.
    if (std::abs(slope - _previousGroundSlope) <= NoticeableSlopeChange) {
        return false;
    }
    _previousGroundSlope = slope;
    return true;
}

void CharacterAnimation::WriteLocomotion() {
    const CharacterAnimationInfo& info = *_characterAnimationInfo;
    Animator& animator = *_animator;

    const float wantedShare = RunShare(_previousSpeed, info.WalkToRunAnimationMovementSpeedTransition());
    // The blend continues from the value held by the animator, so it follows along if the animator
    // is restarted.
    const float runShare = SnapToEnds(SmoothDamp(animator.GetFloat(Hash::MoveLerp), wantedShare,
                                                 _smoothMoveLerpVelocity, MoveLerpSmoothTime, Infinity, Time::Delta()));
    animator.SetFloat(Hash::MoveLerp, runShare);

    // Later blends outweigh earlier ones: a full run hides the slope multiplier, and a full
    // swimming weight hides them all. With walk 1 and slope 0.8, a slope of 0.5 up or down gives
    // 0.9.
    float multiplier = info.WalkAnimationSpeedMultiplier();
    if (_target->UsesGroundSlope()) {
        animator.SetFloat(Hash::GroundSlope, _previousGroundSlope);
        multiplier = Lerp(multiplier, info.SlopeAnimationSpeedMultiplier(), std::abs(_previousGroundSlope));
    }
    multiplier = Lerp(multiplier, info.RunAnimationSpeedMultiplier(), runShare);
    multiplier = Lerp(multiplier, info.SwimAnimationSpeedMultiplier(),
                      animator.LayerWeight(CharacterStateMachine::BaseSwimmingLayer));
    animator.SetFloat(Hash::MoveSpeed, _previousSpeed * multiplier);
}

void CharacterAnimation::WriteMovementFlags() {
    const auto writeOnChange = [this](int parameter, auto& previous, bool current) {
        // An empty optional differs from both true and false, so the first falling value is
        // written even when it is false.
        const bool hasChanged = std::exchange(previous, current) != current;
        if (hasChanged) {
            _animator->SetBool(parameter, current);
        }
        return hasChanged;
    };
    // Both results are stored before they are combined, because an || between the calls could skip
    // the second write.
    const bool movingChanged = writeOnChange(Hash::IsMoving, _previousIsMoving, _target->IsMoving());
    const bool turningChanged = writeOnChange(Hash::IsTurning, _previousIsTurning, _target->IsTurning());
    writeOnChange(Hash::IsFalling, _previousIsFalling, _target->IsFalling());
    if (movingChanged || turningChanged) {
        UpdateActionLayerWeights();
    }
}

}  // namespace switchback
