/*
 * Runs the game frame by frame with a fixed time step and sums up the run in a Report. The
 * constructor starts the engine and loads the boot scene; Step then advances one frame, times it
 * and, once a level is there, feeds the ledger, the census and the autoplayer. MakeReport combines
 * what those gathered with the live game state, so its figures describe the moment of the call.
 */
#include "sim/simulation.h"

#include "app/types.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "sim/autoplayer/autoplayer.h"
#include "sim/money_ledger.h"
#include "sim/state_hash.h"
#include "world/economy/payment.h"
#include "world/economy/unlockable.h"
#include "world/objectives/objectives.h"

namespace switchback {
namespace {

using Clock = std::chrono::steady_clock;

EngineOptions WithAllTypes(EngineOptions options) {
    options.registerTypes = RegisterAllTypes;
    return options;
}

// With no Game instance yet, the state counts as Loading, which falls to the default and reads
// "running".
const char* StateName() {
    switch (Game::HasInstance() ? Game::Instance().State() : Game::StateType::Loading) {
        case Game::StateType::LoadError:
            return "load_error";
        case Game::StateType::SaveTooOld:
            return "save_too_old";
        case Game::StateType::SaveNewer:
            return "save_newer";
        default:
            return "running";
    }
}

double ToHundredths(double value) {
    return std::round(value * 100) / 100;
}

// Needs a current level, which MakeReport checks through HasLevel before calling.
void ReportProgress(Report& report) {
    const NormalLevel& level = *NormalLevel::Current();
    for (const Ref<IUnlockable>& unlockable : level.Owner().FindAllInChildren<IUnlockable>(Inactive::Include)) {
        report.locked += unlockable->IsUnlocked() ? 0 : 1;
    }
    if (const Ref<Objectives>& objectives = level.Objectives()) {
        const int count = static_cast<int>(objectives->GameLevelObjectives().size());
        // The clamp keeps the result between 0 and count: with 5 objectives and a completed count
        // of 7, 0 are left, not -2.
        report.objectivesLeft = count - std::clamp(objectives->CompletedCount(), 0, count);
    }
    report.wallet = Wallet::Money();
}

}  // namespace

Simulation::Simulation(Device device, EngineOptions options)
    : _engine(std::move(device), WithAllTypes(std::move(options))) {
    // Subscribed before the boot scene loads, so that errors logged during the load are counted
    // too.
    MessageLogged().Subscribe(_logListener, [this](const LogMessage& message) {
        _errorCount += message.type == LogType::Error || message.type == LogType::Exception ? 1 : 0;
    });
    Scene::Load("scenes/boot");
}

// Defaulted here because the header only forward-declares Autoplayer and MoneyLedger, and
// unique_ptr needs the complete types to delete them.
Simulation::~Simulation() = default;

void Simulation::StartPlaying() {
    _autoplayer = std::make_unique<Autoplayer>();
}

bool Simulation::HasLevel() const {
    return Game::HasInstance() && Game::Instance().State() == Game::StateType::Running && NormalLevel::Current();
}

void Simulation::Step() {
    const Clock::time_point start = Clock::now();
    _engine.StepFrame(1.0f / FramesPerSecond);
    // Covers the engine's frame alone; the work of the census and autoplayer below stays out of
    // the percentiles.
    _frameTimes.Add(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
    ++_frameCount;

    if (!HasLevel()) {
        return;
    }
    if (!_ledger) {
        _ledger = std::make_unique<MoneyLedger>();
    }
    _census.Take();
    if (_autoplayer) {
        _autoplayer->Play();
    }
}

void Simulation::RunFor(double seconds) {
    // Rounds to whole frames: 0.5 seconds gives 30 steps, 0.008 seconds gives none.
    for (long left = std::lround(seconds * FramesPerSecond); left > 0 && !_engine.IsQuitRequested(); --left) {
        Step();
    }
}

void Simulation::Quit() {
    _engine.SetPaused(true);
    _engine.Quit();
}

Report Simulation::MakeReport() const {
    // Game time comes from the frame count, so 90 frames are 1.5 seconds however long they took.
    // Wall time starts after the engine is constructed and includes loading the boot scene.
    Report report{.state = StateName(),
                  .gameSeconds = ToHundredths(static_cast<double>(_frameCount) / FramesPerSecond),
                  .wallSeconds = ToHundredths(std::chrono::duration<double>(Clock::now() - _start).count()),
                  .frameMicrosecondsP50 = static_cast<int>(_frameTimes.Percentile(0.5)),
                  .frameMicrosecondsP99 = static_cast<int>(_frameTimes.Percentile(0.99)),
                  .errors = _errorCount,
                  .hikersSpawned = _census.Spawned(),
                  .hikersLeft = _census.Left(),
                  .hikersAtSummit = _census.AtSummit(),
                  .oldestHikerSeconds = ToHundredths(_census.LongestStay()),
                  .stateHash = HashGameState()};
    // The ledger outlives the level it was made in, so its presence alone does not prove that
    // ReportProgress has a level to read. Otherwise these fields stay 0.
    if (_ledger && HasLevel()) {
        report.moneyMinted = _ledger->Minted();
        report.moneyUnaccounted = _ledger->Unaccounted();
        ReportProgress(report);
    }
    return report;
}

}  // namespace switchback
