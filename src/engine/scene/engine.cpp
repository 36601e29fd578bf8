/*
 * Owns the one running engine and fixes the order in which a frame's work happens. `StepFrame`
 * advances the clocks, then takes input, physics, frame, late and draw work in turn, and removes
 * doomed objects last. Per-engine states live in numbered slots, with a second list that remembers
 * their order of making for teardown; those that are systems are also stepped phase by phase.
 */
#include "engine/scene/engine.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/type_registry.h"
#include "engine/device/device.h"
#include "engine/routines/scheduler.h"
#include "engine/routines/unfinished_tasks.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_graph.h"

namespace switchback {
namespace {

Engine* runningEngine = nullptr;

}  // namespace

Engine::Engine(Device device, EngineOptions options)
    : _device(std::make_unique<Device>(std::move(device))), _options(std::move(options)) {
    if (runningEngine) {
        throw InvalidOperationError("An engine is already running.");
    }
    // Set before the first state is made, since `AddState` looks up the current engine.
    runningEngine = this;
    // Made first so that they are dropped last: every other state may lean on them.
    MessageLogged();
    PerEngine<FrameClock>();
    PerEngine<SceneGraph>();
    PerEngine<Scheduler>();
    PerEngine<UnfinishedTasks>();
    if (_options.registerTypes) {
        Guarded([this] { _options.registerTypes(PerEngine<TypeRegistry>()); });
    }
}

Engine::~Engine() {
    // Objects go first, while routines and states still exist for their callbacks. The dead are
    // freed after the coroutines that may refer to them, and the engine stays current until the
    // last state is gone.
    PerEngine<SceneGraph>().DestroyEverything();
    PerEngine<Scheduler>().KillEverything();
    PerEngine<UnfinishedTasks>().AbandonAll();
    PerEngine<SceneGraph>().FreeTheDead();
    DropStates();
    runningEngine = nullptr;
}

bool Engine::Exists() {
    return runningEngine != nullptr;
}

Engine& Engine::Current() {
    if (!runningEngine) {
        throw InvalidOperationError("No engine is running.");
    }
    return *runningEngine;
}

void Engine::StepFrame(float realSeconds) {
    // Checked just here, so pausing or quitting in mid-frame lets that frame finish.
    if (_isPaused || _hasQuit) {
        return;
    }
    SceneGraph& scene = PerEngine<SceneGraph>();
    Scheduler& scheduler = PerEngine<Scheduler>();
    FrameClock& clock = PerEngine<FrameClock>();

    clock.BeginFrame(realSeconds);
    _device->clock->Advance(clock.unscaledDelta);
    PerEngine<AssetStore>().FinishLoads();
    StepSystems(Phase::Input);

    scene.RunPendingStarts();
    StepPhysics();

    scene.RunPendingStarts();
    scene.RunSteps(ComponentStep::Frame);
    scheduler.Run(Segment::Frame);
    scheduler.Run(Segment::RealTime);
    StepSystems(Phase::Tweens);
    StepSystems(Phase::Agents);
    StepSystems(Phase::Animators);

    // What was spawned in this frame starts before it is first seen.
    scene.RunPendingStarts();
    scene.RunSteps(ComponentStep::LateFrame);
    scheduler.Run(Segment::LateFrame);
    StepSystems(Phase::Layout);
    StepSystems(Phase::Draw);

    scene.DestroyDoomed();
    scene.FreeTheDead();
    clock.isInFrame = false;
}

void Engine::StepPhysics() {
    // May run no step or several in one frame, depending on how far game time has moved.
    while (PerEngine<FrameClock>().BeginPhysicsStep()) {
        PerEngine<SceneGraph>().RunSteps(ComponentStep::Physics);
        PerEngine<Scheduler>().Run(Segment::Physics);
        StepSystems(Phase::Physics);
    }
}

// The size is read again on each pass, so a system added during a phase still gets that phase.
void Engine::StepSystems(Phase phase) {
    // By index: a step may be the first use of another system.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        Guarded([&] { _systems[i]->Step(phase); });
    }
}

void Engine::SetPaused(bool isPaused) {
    // The exchange yields the old value: a second `SetPaused(true)` compares true with true and
    // tells nobody.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        PerEngine<SceneGraph>().Broadcast([&](Component& component) { component.OnPause(isPaused); });
    }
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        PerEngine<SceneGraph>().Broadcast([&](Component& component) { component.OnFocus(hasFocus); });
    }
}

void Engine::Quit() {
    _isQuitRequested = true;
    // The flag is set before the broadcast, so a `Quit` from within `OnQuit` does not start
    // another round.
    if (!std::exchange(_hasQuit, true)) {
        PerEngine<SceneGraph>().Broadcast([](Component& component) { component.OnQuit(); });
    }
}

void Engine::DropStates() {
    while (!_states.empty()) {
        const State state = _states.back();
        // The entry, the system pointer and the slot are cleared before the state is freed, so a
        // lookup from its destructor finds null. States made meanwhile are picked up by the loop.
        _states.pop_back();
        std::erase(_systems, state.system);
        state.free(std::exchange(_stateSlots[state.slot], nullptr));
    }
}

Device& CurrentDevice() {
    return Engine::Current().GetDevice();
}

// The count runs on across engines, so a slot number stays valid for the next one.
std::size_t detail::NextStateSlot() {
    static std::size_t count = 0;
    return count++;
}

void* detail::FindState(std::size_t slot) {
    // A slot beyond the end belongs to a state that this engine has not made yet.
    return runningEngine && slot < runningEngine->_stateSlots.size() ? runningEngine->_stateSlots[slot] : nullptr;
}

void detail::AddState(std::size_t slot, void* state, void (*free)(void*), System* system) {
    // Owns the state at once, so it is freed if there is no engine or the resize throws.
    std::unique_ptr<void, void (*)(void*)> owned(state, free);
    Engine& engine = Engine::Current();
    // Never shrinks: with 3 slots, slot 5 grows the list to 6, leaving 3 and 4 null, while slot 1
    // keeps it at 3.
    engine._stateSlots.resize(std::max(engine._stateSlots.size(), slot + 1));
    engine._stateSlots[slot] = owned.release();
    engine._states.push_back({slot, free, system});
    if (system) {
        engine._systems.push_back(system);
    }
}

}  // namespace switchback
