#include <chrono>
#include <optional>

#include "engine/math/quaternion.h"
#include "engine/render/graphics.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "game/settings.h"
#include "navigation/navigators/navigator.h"
#include "open_mountain.h"
#include "presentation/camera/target_camera.h"
#include "sim/autoplayer/thumb.h"
#include "world/characters/game_character_movement.h"
#include "world/economy/terraformable_interactable.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

using Clock = std::chrono::steady_clock;
using Quality = Settings::GraphicsQualityType;

constexpr float ViewSpacing = 8;
constexpr int SettlingFrames = 20;
constexpr int SurveyFrames = 20;
constexpr int MeasuredFrames = 240;
constexpr std::size_t FinalistCount = 8;
constexpr int RecountRounds = 3;
constexpr float DegreesPerFrame = 3;

/// Tiles all over the level, no two of them close together.
std::vector<Vector3> Viewpoints() {
    std::vector<Vector3> points;
    for (const auto& tile : NormalLevel::Current()->Owner().FindAllInChildren<TerraformableInteractable>()) {
        const Vector3 point = tile->GetTransform().Position();
        if (std::ranges::none_of(points, [&](Vector3 other) { return Distance(point, other) < ViewSpacing; })) {
            points.push_back(point);
        }
    }
    return points;
}

/// The open mountain on a 540 x 960 screen, as the player sees it.
class Sightseeing {
public:
    explicit Sightseeing(Quality quality) {
        SetQuality(quality);
        StartOffscreenGraphics({.drawsEveryFrame = true});
    }

    void SetQuality(Quality quality) { Game::Instance().Settings()->SetGraphics(quality); }

    /// The mean seconds of a whole frame, with the player running in circles from that point.
    double FrameSecondsAt(Vector3 point, int frameCount) {
        GameCharacterMovement& body = *Game::Instance().Player()->ControlledCharacter();
        body.GetNavigator().WarpTo(point, body.GetTransform().Rotation(), /*samplePosition=*/true);
        TargetCamera::Instance().WarpToTargetPosition();
        RunInCircles(SettlingFrames);

        const Clock::time_point start = Clock::now();
        RunInCircles(frameCount);
        return std::chrono::duration<double>(Clock::now() - start).count() / frameCount;
    }

    const OpenMountain& GetGame() const { return _game; }

private:
    void RunInCircles(int frameCount) {
        for (int frame = 0; frame < frameCount; ++frame) {
            _heading += DegreesPerFrame;
            _thumb.Push(FromYaw(_heading) * Vectors::Forward);
            _game.Step();
            FinishDrawing();
        }
    }

    OpenMountain _game;
    Thumb _thumb;
    float _heading = 0;
};

struct Sight {
    Vector3 point;
    double frameSeconds = 0;
};

/// Slowest first.
void Measure(Sightseeing& tour, std::vector<Sight>& sights, int frameCount) {
    for (Sight& sight : sights) {
        sight.frameSeconds = tour.FrameSecondsAt(sight.point, frameCount);
    }
    std::ranges::sort(sights, std::greater(), &Sight::frameSeconds);
}

/// A quick look at every view picks the finalists, and the slowest of those is the busiest view. Its result is the
/// mean of rounds timed after the choice: among views that cost about the same, the slowest tends to be the one that
/// the machine happened to slow down most while it was timed, so the time that chose it says too much. With a
/// reference quality, each of those rounds is followed by one of the same view at that quality, and the cost ratio
/// holds the two against each other on the same machine at the same moment.
void BusiestView(benchmark::State& state, Quality quality, std::optional<Quality> reference) {
    Sightseeing tour(quality);
    std::vector<Sight> sights;
    for (const Vector3& point : Viewpoints()) {
        sights.push_back({point});
    }
    if (sights.empty()) {
        state.SkipWithError("The level has no tile to look from.");
        return;
    }
    Measure(tour, sights, SurveyFrames);
    state.counters["median_view_ms"] = 1000 * sights[sights.size() / 2].frameSeconds;

    sights.resize(std::min(sights.size(), FinalistCount));
    for ([[maybe_unused]] const auto round : state) {
        Measure(tour, sights, MeasuredFrames);
        double recounted = 0;
        double referenced = 0;
        for (int recount = 0; recount < RecountRounds; ++recount) {
            recounted += tour.FrameSecondsAt(sights.front().point, MeasuredFrames);
            if (reference) {
                tour.SetQuality(*reference);
                referenced += tour.FrameSecondsAt(sights.front().point, MeasuredFrames);
                tour.SetQuality(quality);
            }
        }
        state.SetIterationTime(recounted / RecountRounds);
        state.counters["choosing_ms"] = 1000 * sights.front().frameSeconds;
        if (reference) {
            state.counters["reference_ms"] = 1000 * referenced / RecountRounds;
            state.counters["cost_ratio"] = recounted / referenced;
        }
    }
    const Vector3 point = sights.front().point;
    state.SetLabel(fmt::format("at ({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z));
    tour.GetGame().FailOnErrors(state);
}

void AsOneFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BusiestView, Normal, Quality::Normal, std::nullopt)->Apply(AsOneFrame);
BENCHMARK_CAPTURE(BusiestView, Eco, Quality::Eco, Quality::Normal)->Apply(AsOneFrame);

}  // namespace
}  // namespace switchback
