/*
 * Sets up and steps the games that the benchmarks share. A NewGame owns a simulation and its data
 * directory, and Load has to finish before anything uses the level, as OpenMountain does when it
 * unlocks it.
 */
#include "open_mountain.h"

#include <unistd.h>

#include <filesystem>

#include "engine/device/device.h"
#include "game/game.h"
#include "game/levels/map_builder.h"
#include "game/levels/normal_level.h"
#include "ui/root/game_ui.h"
#include "world/hikers/hiker_ai.h"

namespace switchback {
namespace {

constexpr int MostLoadingFrames = 600;
constexpr double SecondsToFillTheTrail = 600;

}  // namespace

// The process id in the name keeps benchmarks that run side by side out of each other's data.
NewGame::NewGame()
    : _dataDirectory(std::filesystem::temp_directory_path() / fmt::format("switchback-bench-{}", getpid())) {
    _simulation.emplace(MakeSimulatedDevice(_dataDirectory, 1), EngineOptions{.printsLog = false});
}

NewGame::~NewGame() {
    // The simulation works in this directory, so it ends before the directory is removed.
    _simulation.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataDirectory, ignored);
}

void NewGame::Load() {
    // HasLevel is asked first, so the map builder is not consulted without a level. A level that
    // is ready after exactly 600 steps still passes.
    for (int frame = 0; !_simulation->HasLevel() || MapBuilder::Current()->IsBuilding(); ++frame) {
        if (frame == MostLoadingFrames) {
            throw std::runtime_error("The level did not load.");
        }
        _simulation->Step();
    }
}

void NewGame::Step() {
    _simulation->Step();
    if (!GameUI::Instance().ActiveMenus().empty()) {
        GameUI::Instance().HideAllMenus();
    }
}

void NewGame::RunFor(double seconds) {
    // A fraction of a frame counts as a whole one, so 90.5 frames take 91 steps; zero or less
    // takes none.
    for (double left = seconds * Simulation::FramesPerSecond; left > 0; --left) {
        Step();
    }
}

void NewGame::FailOnErrors(benchmark::State& state) const {
    if (_simulation->MakeReport().errors > 0) {
        state.SkipWithError("The game logged errors.");
    }
}

OpenMountain::OpenMountain() {
    Load();
    NormalLevel::Current()->UnlockAll();
    RunFor(SecondsToFillTheTrail);
}

int CountHikers() {
    return static_cast<int>(std::ranges::count_if(Game::Instance().GetTransform().Children(), [](const auto& child) {
        return static_cast<bool>(child->Owner().template Find<HikerAI>());
    }));
}

}  // namespace switchback
