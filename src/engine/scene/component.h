#pragma once

#include <cstdint>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/errors.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace switchback {

class Collider;
class Transform;

/// The steps that a component takes over and over.
enum class ComponentStep : std::uint8_t { Physics, Frame, LateFrame, TriggerStay };

/// One piece of behaviour or data on a scene object. Every step is guarded: what it throws is logged and ends only
/// that step. The constructor must not touch the scene; the component has no owner yet.
class Component : public Object {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _owner->GetTransform(); }
    /// The owner's name.
    const std::string& Name() const { return _owner->Name(); }

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled on an active object: true from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// Whether `OnCreate` has begun.
    bool IsCreated() const { return _isCreated; }

    /// Starts a routine tied to the owner. Disabling the component does not stop it; deactivating the owner does.
    RoutineHandle StartRoutine(Routine routine, Segment segment = Segment::Frame);

    /// The class's place in the order of creation, start and frame steps: lower goes first.
    virtual int StepOrder() const { return 0; }

protected:
    /// At the owner's first activation, also when disabled. All fields of the scene or copy are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after `OnEnable` and before the first frame step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate` has run. References to the dying objects still work here.
    virtual void OnDestroy() {}

    // These also reach disabled components on active objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Engine;
    friend class SceneGraph;
    friend class SceneObject;
    friend class TreeCopier;

    // Override these as protected. They are private here because the defaults take the component off that step's
    // list, so that a step nobody overrides costs nothing.
    virtual void OnPhysicsStep() { SkipStep(ComponentStep::Physics); }
    virtual void OnFrame() { SkipStep(ComponentStep::Frame); }
    /// After everything has moved and the animators have posed.
    virtual void OnLateFrame() { SkipStep(ComponentStep::LateFrame); }
    virtual void OnTriggerStay(Collider& /*other*/) { SkipStep(ComponentStep::TriggerStay); }

    static constexpr std::uint8_t Bit(ComponentStep step) { return 1u << static_cast<int>(step); }
    void SkipStep(ComponentStep step) { _skippedSteps |= Bit(step); }
    bool Takes(ComponentStep step) const { return (_skippedSteps & Bit(step)) == 0; }

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the flags now call for.
    void CatchUp();
    void RunDestroyStep();

    SceneObject* _owner = nullptr;
    ComponentFactory _factory = nullptr;

    std::uint8_t _skippedSteps = 0;
    std::uint8_t _listedSteps = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isInCreateStep = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
};

}  // namespace switchback
