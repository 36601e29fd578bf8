#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class ItemPile;
class Navigator;
class NPCCharacter;
class ToolFX;

/// What the minds of all workers share. A worker is on duty while it is enabled and the navigation meshes are built,
/// and runs one state routine at a time.
class WorkerAI : public Component {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<switchback::NPCCharacter>& NPCCharacter() const { return _npcCharacter; }
    void SetNPCCharacter(Ref<switchback::NPCCharacter> body) { _npcCharacter = std::move(body); }
    ItemPile& Pile() const;

protected:
    /// It looks this often whether the navigation meshes are built; 0 is every frame.
    explicit WorkerAI(float navigationCheckSeconds) : _navigationCheckSeconds(navigationCheckSeconds) {}

    virtual void SetOnDuty(bool isOnDuty) = 0;

    /// Ends the running state routine and starts this one, which must not change the state in its first step.
    void RunState(Routine routine);

    Navigator& GetNavigator() const;
    // An order that is given on the elevator waits until the ride is over.
    void WalkTo(Vector3 position);
    void StopWalking();
    bool IsWalking() const;

    /// A flash on the tool in its hand, if it holds one, that shows it at work.
    void GlintTool() const;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Routine ReportForDuty();

    float _navigationCheckSeconds;
    Ref<switchback::NPCCharacter> _npcCharacter;
    Ref<ToolFX> _tool;
    bool _isInitialized = false;
    RoutineHandle _reportHandle;
    RoutineHandle _stateRoutineHandle;
    std::optional<Vector3> _postponedWalk;
};

}  // namespace switchback
