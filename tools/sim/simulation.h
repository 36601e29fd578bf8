#pragma once

#include <chrono>
#include <memory>

#include "engine/scene/engine.h"
#include "sim/frame_times.h"
#include "sim/hiker_census.h"
#include "sim/report.h"

namespace switchback {

class Autoplayer;
class MoneyLedger;

/// The real game with its real content, stepped as fast as it goes and without a window. It only watches.
class Simulation {
public:
    static constexpr int FramesPerSecond = 60;

    /// Loads the boot scene. Use `MakeSimulatedDevice` for a run that repeats exactly.
    explicit Simulation(Device device, EngineOptions options = {});
    ~Simulation();

    /// From now on an autoplayer touches the screen.
    void StartPlaying();

    void Step();
    /// Stops early when the game asks to quit.
    void RunFor(double seconds);
    /// Pauses, which saves, and quits, as closing the window does.
    void Quit();

    /// The level has loaded and its records are bound.
    bool HasLevel() const;
    Report MakeReport() const;

private:
    Engine _engine;
    Object _logListener;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();

    std::unique_ptr<Autoplayer> _autoplayer;
    std::unique_ptr<MoneyLedger> _ledger;
    HikerCensus _census;
    FrameTimes _frameTimes;
    long _frameCount = 0;
    int _errorCount = 0;
};

}  // namespace switchback
