#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/per_engine.h"

namespace switchback {

struct Device;
class TypeRegistry;

struct EngineOptions {
    /// Names the types that content may use.
    void (*registerTypes)(TypeRegistry&) = nullptr;
    /// Searched in order, before the content folder that lies beside or above the program.
    std::vector<std::string> extraContentFolders;
    std::string version = "1.0.0";
    bool isEditor = false;      ///< Inside an authoring tool.
    bool isPlaying = true;      ///< False while such a tool only edits the scene.
    bool isDebugBuild = false;  ///< Debug panels are available.
    bool printsLog = true;      ///< To standard error.
};

/// Owns the scene and all per-engine state, and steps the frames. One exists at a time; destroying it destroys every
/// object and leaves nothing behind, so that another can start.
class Engine {
public:
    Engine(Device device, EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static bool Exists();
    /// Throws when none is running.
    static Engine& Current();

    /// Runs one frame that covers this much real time. Does nothing while paused or after `Quit`.
    void StepFrame(float realSeconds);

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);
    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);

    /// Whether the game has asked the main loop to stop.
    bool IsQuitRequested() const { return _isQuitRequested; }
    void RequestQuit(int exitCode = 0) {
        _isQuitRequested = true;
        _exitCode = exitCode;
    }
    /// What the process should end with.
    int ExitCode() const { return _exitCode; }
    /// Tells the components, once, that the application is ending.
    void Quit();

    EngineOptions& Options() { return _options; }
    Device& GetDevice() { return *_device; }
    ObjectId NextObjectId() { return ++_lastObjectId; }

private:
    friend void* detail::FindState(std::size_t);
    friend void detail::AddState(std::size_t, void*, void (*)(void*), System*);

    struct State {
        std::size_t slot;
        void (*free)(void*);
        System* system;
    };

    void StepPhysics();
    void StepSystems(Phase phase);
    void DropStates();

    std::unique_ptr<Device> _device;
    EngineOptions _options;

    std::vector<void*> _stateSlots;
    std::vector<State> _states;  ///< In order of making.
    std::vector<System*> _systems;

    ObjectId _lastObjectId = 0;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _isQuitRequested = false;
    int _exitCode = 0;
    bool _hasQuit = false;
};

}  // namespace switchback
