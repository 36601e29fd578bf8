#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "sim/simulation.h"

namespace switchback {

/// A new game on the shipped level, in a data directory that goes with it.
class NewGame {
public:
    NewGame();
    NewGame(const NewGame&) = delete;
    ~NewGame();

    /// Steps until the level has its navigation meshes and its merged ground.
    void Load();
    /// Closes whatever pops up, since that would stop time.
    void Step();
    void RunFor(double seconds);
    void StartPlaying() { _simulation->StartPlaying(); }

    /// Figures from a game that logged errors mean nothing.
    void FailOnErrors(benchmark::State& state) const;

private:
    std::string _dataDirectory;
    std::optional<Simulation> _simulation;
};

/// The level with everything unlocked, after long enough for hikers to be all over it.
class OpenMountain : public NewGame {
public:
    OpenMountain();
};

int CountHikers();

}  // namespace switchback
