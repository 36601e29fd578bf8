#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/math/scalar.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween_target.h"
#include "navigation/animation/character_action_animations.h"
#include "navigation/animation/visibility_trigger_handler.h"

namespace switchback {

class CharacterAnimationInfo;
class ClipPlayer;
class ICharacterAnimationTarget;

/// Drives the animator of a character's model: locomotion from the movement of an `ICharacterAnimationTarget` on or
/// above its object, and actions and reactions on request. It sleeps while the model is not seen.
class CharacterAnimation : public Component, public IVisibilityTriggerHandler {
public:
    /// Where an action shows. `Default` is the upper body while the character moves or turns, else the whole body.
    enum class ActionLayer { Default, Base, UpperBody };

    struct PlayAnimationInfo {
        std::shared_ptr<AnimationClip> Clip;
        float TransitionDuration = 0.0f;  ///< Seconds.
        float NormalizedSpeed = 1.0f;
    };

    /// Keeps procedural animation paused until it is disposed of or goes out of scope.
    class [[nodiscard]] ProceduralAnimationPauser {
    public:
        explicit ProceduralAnimationPauser(CharacterAnimation& animation);
        ProceduralAnimationPauser(ProceduralAnimationPauser&&) noexcept = default;
        ~ProceduralAnimationPauser() { Dispose(); }

        void Dispose();

    private:
        Ref<CharacterAnimation> _animation;
    };

    void Fields(FieldVisitor& field) override;

    Ref<Animator> GetAnimator() const { return _animator.IsEmpty() ? Owner().Find<Animator>() : _animator; }
    void SetAnimator(const Ref<Animator>& animator) { _animator = animator; }

    const Ref<CharacterAnimationInfo>& AnimationInfo() const { return _characterAnimationInfo; }
    /// Hands the asset's controller to the animator. The component is enabled exactly when there is an asset.
    void SetAnimationInfo(const Ref<CharacterAnimationInfo>& info);

    bool Sleep() const { return _sleep; }
    void SetSleep(bool sleep);
    void OnVisibilityChanged(bool visible) override { SetSleep(!visible); }

    bool IsSwimming() const { return _isSwimming; }
    /// Fades the swimming layer in or out.
    void SetIsSwimming(bool isSwimming);

    /// Stands in for the target's speed.
    std::optional<float> MoveSpeedOverride() const { return _moveSpeedOverride; }
    void SetMoveSpeedOverride(std::optional<float> speed) { _moveSpeedOverride = speed; }

    int ModifierHeadDown() const { return _modifierHeadDown; }
    void SetModifierHeadDown(int value) { _modifierHeadDown = value; }

    bool IsProceduralAnimationsPaused() const;
    ProceduralAnimationPauser ProceduralAnimationsPauser() { return ProceduralAnimationPauser(*this); }

    /// Plays one step of an action, timed to take `duration` seconds.
    void Play(CharacterActionAnimation actionAnimation, float duration, int comboIndex, ActionLayer layer);
    /// Shows an action's hold pose until it is played or stopped.
    void PlayHold(CharacterActionAnimation actionAnimation, ActionLayer layer);
    /// Ends the current action and any clip playback.
    void Stop(bool isInterruption);
    bool IsHoldingAction() const;
    void OnActionAnimationEnded() { _isProceduralAnimationsPausedInternal = false; }
    void UpdateActionLayerWeights();

    CharacterActionAnimation LatestActionAnimation() const { return _latestActionAnimation; }
    void SetLatestActionAnimation(CharacterActionAnimation action) { _latestActionAnimation = action; }
    ActionLayer LatestActionAnimationLayer() const { return _latestActionAnimationLayer; }
    void SetLatestActionAnimationLayer(ActionLayer layer) { _latestActionAnimationLayer = layer; }
    /// Seconds that the whole clip of the current action is to take.
    float ActionTimeNormalized() const { return _actionTimeNormalized; }
    void SetActionTimeNormalized(float seconds) { _actionTimeNormalized = seconds; }

    void PlayHurt();
    void PlayFallRecover();
    void PlaySpawn();
    bool IsPlayingSpawn() const { return _isPlayingSpawn; }
    void SetIsPlayingSpawn(bool isPlaying) { _isPlayingSpawn = isPlaying; }

    // These play clips over the animator's pose, in place of whichever were playing.
    RoutineHandle Play(std::shared_ptr<AnimationClip> clip, float transitionDuration, float normalizedSpeed);
    RoutineHandle Play(std::vector<PlayAnimationInfo> clips);
    /// Goes into the clip and out of it by way of the idle, when there is one; the clip then plays at its own speed.
    RoutineHandle CrossFade(std::shared_ptr<AnimationClip> clip, float transitionDuration, float normalizedSpeed);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void TrackSpeed();
    /// True when it has changed noticeably.
    bool TrackSlope();
    void WriteLocomotion();
    void WriteMovementFlags();

    Routine PlayClips(std::vector<PlayAnimationInfo> clips);

    Ref<CharacterAnimationInfo> _characterAnimationInfo;
    float _referenceScale = 1.0f;  ///< The model's scale at which the speed multipliers hold.

    Ref<Animator> _animator;
    Ref<ClipPlayer> _clipPlayer;
    Ref<ICharacterAnimationTarget> _target;
    RoutineHandle _clipPlaybackRoutineHandle;
    TweenToken _swimLayerAnimationTweenTarget;

    int _proceduralAnimationsPauserValue = 0;
    bool _isProceduralAnimationsPausedInternal = false;

    float _smoothMoveLerpVelocity = 0.0f;
    float _previousSpeed = 0.0f;
    double _latestSpeedChangedTime = -Infinity;
    float _previousGroundSlope = 0.0f;
    bool _previousIsMoving = false;
    bool _previousIsTurning = false;
    std::optional<bool> _previousIsFalling;

    CharacterActionAnimation _latestActionAnimation = CharacterActionAnimation::Light;
    ActionLayer _latestActionAnimationLayer = ActionLayer::Default;
    float _actionTimeNormalized = 0.0f;
    std::optional<float> _moveSpeedOverride;
    int _modifierHeadDown = 0;
    bool _isPlayingSpawn = false;
    bool _isSwimming = false;
    bool _sleep = false;
};

}  // namespace switchback
