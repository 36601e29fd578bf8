#pragma once

#include "engine/scene/component.h"

namespace switchback {

class Camp;
class TerraformableInteractable;

class ICurrentObjectiveTarget {
public:
    virtual ~ICurrentObjectiveTarget() = default;

    /// Where the guide arrow points.
    virtual Ref<Transform> ArrowTarget() const = 0;
};

/// One thing that the level asks of the player.
class GameLevelObjective : public Component, public ICurrentObjectiveTarget {
public:
    /// It has been announced in this run.
    bool ConditionPassed() const { return _conditionPassed; }
    void SetConditionPassed(bool hasPassed) { _conditionPassed = hasPassed; }

    virtual bool IsComplete() const { return _isComplete; }
    virtual void SetIsComplete(bool isComplete) { _isComplete = isComplete; }

    /// True while the objective is not yet met.
    virtual bool Condition() const = 0;

    // The camera's stay on the target, as it is announced.
    virtual void CameraStepTargetReached() {}
    virtual void CameraStepTargetEnded() {}

private:
    bool _conditionPassed = false;
    bool _isComplete = false;
};

/// Build a tent of a camp.
class GameLevelObjectiveCamp : public GameLevelObjective {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Transform> ArrowTarget() const override;
    bool Condition() const override;
    bool IsComplete() const override { return !Condition(); }

private:
    Ref<Camp> _camp;
};

/// Unlock a tile.
class GameLevelObjectiveTerraformable : public GameLevelObjective {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Transform> ArrowTarget() const override;
    bool Condition() const override;
    bool IsComplete() const override { return !Condition(); }

private:
    Ref<TerraformableInteractable> _terraformable;
};

}  // namespace switchback
