#include <chrono>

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
constexpr int SurveyFrames = 10;
constexpr int MeasuredFrames = 600;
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
        Game::Instance().Settings()->SetGraphics(quality);
        StartOffscreenGraphics({.drawsEveryFrame = true});
    }

    Clock::duration DrawFrame() {
        const Clock::time_point start = Clock::now();
        _game.Step();
        FinishDrawing();
        return Clock::now() - start;
    }

    void GoTo(Vector3 point) {
        GameCharacterMovement& body = *Game::Instance().Player()->ControlledCharacter();
        body.GetNavigator().WarpTo(point, body.GetTransform().Rotation(), /*samplePosition=*/true);
        TargetCamera::Instance().WarpToTargetPosition();
        for (int frame = 0; frame < SettlingFrames; ++frame) {
            DrawFrame();
        }
    }

    /// Views are compared by their quickest frame, which a hiccup of the machine does not change.
    Vector3 BusiestViewpoint() {
        std::pair<Clock::duration, Vector3> busiest;
        for (const Vector3& point : Viewpoints()) {
            GoTo(point);
            Clock::duration quickest = Clock::duration::max();
            for (int frame = 0; frame < SurveyFrames; ++frame) {
                quickest = std::min(quickest, DrawFrame());
            }
            if (quickest > busiest.first) {
                busiest = {quickest, point};
            }
        }
        return busiest.second;
    }

    const OpenMountain& GetGame() const { return _game; }

private:
    OpenMountain _game;
};

/// Whole frames, with the player running in circles where the picture costs most.
void BusiestView(benchmark::State& state, Quality quality) {
    Sightseeing tour(quality);
    const Vector3 point = tour.BusiestViewpoint();
    tour.GoTo(point);

    Thumb thumb;
    float heading = 0;
    for ([[maybe_unused]] const auto frame : state) {
        heading += DegreesPerFrame;
        thumb.Push(FromYaw(heading) * Vectors::Forward);
        tour.DrawFrame();
    }
    state.SetLabel(fmt::format("at ({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z));
    tour.GetGame().FailOnErrors(state);
}

void AsFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}
BENCHMARK_CAPTURE(BusiestView, Normal, Quality::Normal)->Apply(AsFrames);
BENCHMARK_CAPTURE(BusiestView, Eco, Quality::Eco)->Apply(AsFrames);

}  // namespace
}  // namespace switchback
