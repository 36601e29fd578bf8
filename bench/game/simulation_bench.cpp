#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <numeric>

#include "engine/scene/scene.h"
#include "game/levels/normal_level.h"
#include "open_mountain.h"
#include "world/hikers/hiker_ai.h"
#include "world/hikers/hiker_spawner.h"
#include "world/items/item_object.h"

namespace switchback {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Minute = 60;
constexpr int FullTrail = HikerSpawner::MaxCountCanSpawn + 1;

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The processor's milliseconds for a frame, over some game seconds. Other programs disturb it less than the clock.
double FrameCost(int seconds, const std::function<void()>& runOneSecond) {
    const std::clock_t start = std::clock();
    for (int second = 0; second < seconds; ++second) {
        runOneSecond();
    }
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds / Simulation::FramesPerSecond;
}

/// From nothing to a level that can be played. The boot screen's animation, which goes on after that, is left out.
void Loading(benchmark::State& state) {
    std::optional<NewGame> game;
    for ([[maybe_unused]] const auto round : state) {
        game.emplace().Load();
    }
    game->FailOnErrors(state);
}
BENCHMARK(Loading)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Twenty minutes of the autoplayer on the open mountain, without drawing.
void Playing(benchmark::State& state) {
    OpenMountain game;
    game.StartPlaying();
    std::vector<double> frames;
    for ([[maybe_unused]] const auto frame : state) {
        const Clock::time_point start = Clock::now();
        game.Step();
        frames.push_back(Milliseconds(Clock::now() - start).count());
    }
    std::ranges::sort(frames);
    const double meanMilliseconds = std::accumulate(frames.begin(), frames.end(), 0.0) / std::ssize(frames);
    state.counters["times_real"] = 1000 / meanMilliseconds / Simulation::FramesPerSecond;
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["peak_mib"] = PeakMebibytes();
    state.counters["hikers"] = CountHikers();
    game.FailOnErrors(state);
}
BENCHMARK(Playing)->Iterations(20 * Minute * Simulation::FramesPerSecond)->Unit(benchmark::kMillisecond);

/// A frame with ten times the hikers that the game allows, against one with as many as it does.
void Crowd(benchmark::State& state) {
    constexpr int CrowdSize = 10 * FullTrail;
    OpenMountain game;
    const double usual = FrameCost(5 * Minute, [&] { game.RunFor(1); });

    HikerSpawner& spawner = *NormalLevel::Current()->HikerSpawner();
    spawner.SetEnabled(false);
    const auto runCrowded = [&] {
        for (int arrivals = 0; arrivals < 4 && CountHikers() < CrowdSize; ++arrivals) {
            spawner.Spawn(HikerData::HikerType::Athletic);
        }
        game.RunFor(1);
    };
    FrameCost(4 * Minute, runCrowded);
    for ([[maybe_unused]] const auto round : state) {
        state.counters["cost_ratio"] = FrameCost(2 * Minute, runCrowded) / usual;
    }
    state.counters["hikers"] = CountHikers();
    game.FailOnErrors(state);
}
BENCHMARK(Crowd)->Iterations(1)->Unit(benchmark::kSecond);

/// A frame after two hours in which nobody picked anything up, against one before them.
void LeftAlone(benchmark::State& state) {
    OpenMountain game;
    const auto runOneSecond = [&] { game.RunFor(1); };
    const double before = FrameCost(5 * Minute, runOneSecond);
    game.RunFor(115 * Minute);
    for ([[maybe_unused]] const auto round : state) {
        state.counters["cost_ratio"] = FrameCost(5 * Minute, runOneSecond) / before;
    }
    state.counters["items"] = static_cast<double>(Scene::FindAll<ItemObject>().size());
    state.counters["peak_mib"] = PeakMebibytes();
    game.FailOnErrors(state);
}
BENCHMARK(LeftAlone)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace switchback
