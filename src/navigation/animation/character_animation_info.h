#pragma once

#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/math/vector.h"
#include "navigation/animation/character_action_animations.h"

namespace switchback {

class AnimatorController;

/// How one kind of character is animated: its clips, and how fast they play for a given movement speed.
class CharacterAnimationInfo : public DataAsset {
public:
    void Fields(FieldVisitor& field) override;

    float WalkAnimationSpeedMultiplier() const { return _walkAnimationSpeedMultiplier; }
    float RunAnimationSpeedMultiplier() const { return _runAnimationSpeedMultiplier; }
    float SlopeAnimationSpeedMultiplier() const { return _slopeAnimationSpeedMultiplier; }
    float SwimAnimationSpeedMultiplier() const { return _swimAnimationSpeedMultiplier; }
    /// The movement speeds at which the blend from walking to running starts (x) and ends (y).
    Vector2 WalkToRunAnimationMovementSpeedTransition() const { return _walkToRunAnimationMovementSpeedTransition; }

    const std::shared_ptr<AnimationClip>& BaseIdle() const { return _baseIdle; }
    const std::shared_ptr<AnimatorController>& Controller() const { return _overrideController; }

    /// The state that plays one step of an action; 0 for an unknown action.
    int GetIDAttack(CharacterActionAnimation actionAnimation, int comboStep) const;
    /// The state that shows an action's hold pose.
    int GetIDHold(CharacterActionAnimation actionAnimation) const;
    const CharacterActionAnimations::Item& GetActionInfo(int idAttack) const {
        return _baseCharacterActions.GetInfo(idAttack);
    }

private:
    float _walkAnimationSpeedMultiplier = 1.0f;
    float _runAnimationSpeedMultiplier = 1.0f;
    float _slopeAnimationSpeedMultiplier = 1.0f;
    float _swimAnimationSpeedMultiplier = 1.0f;
    Vector2 _walkToRunAnimationMovementSpeedTransition{4.0f, 4.0f};

    std::shared_ptr<AnimationClip> _baseSpawn;
    std::shared_ptr<AnimationClip> _baseIdle;
    std::shared_ptr<AnimationClip> _baseWalk;
    std::shared_ptr<AnimationClip> _baseRun;
    std::shared_ptr<AnimationClip> _baseStrafeLeft;
    std::shared_ptr<AnimationClip> _baseStrafeRight;
    std::shared_ptr<AnimationClip> _baseWalkSlopeUp;
    std::shared_ptr<AnimationClip> _baseWalkSlopeDown;
    std::shared_ptr<AnimationClip> _baseHurt;
    std::shared_ptr<AnimationClip> _baseDie;
    std::shared_ptr<AnimationClip> _baseStunned;
    std::shared_ptr<AnimationClip> _basePush;
    std::shared_ptr<AnimationClip> _baseClimb;
    std::shared_ptr<AnimationClip> _baseClimbEnd;
    std::shared_ptr<AnimationClip> _baseJumpDown;
    std::shared_ptr<AnimationClip> _baseJumpUp;
    std::shared_ptr<AnimationClip> _baseFall;
    std::shared_ptr<AnimationClip> _baseFallRecover;
    std::shared_ptr<AnimationClip> _baseStandUp;
    std::shared_ptr<AnimationClip> _baseSitIdle;
    std::shared_ptr<AnimationClip> _baseSwimIdle;
    std::shared_ptr<AnimationClip> _baseSwimMove;
    std::shared_ptr<AnimationClip> _baseParaglide;
    CharacterActionAnimations _baseCharacterActions;
    std::shared_ptr<AnimatorController> _overrideController;

    int _baseAttackLightCount = 0;
    int _baseAttackHeavyCount = 0;
    int _baseAttackAccurateCount = 0;
};

}  // namespace switchback
