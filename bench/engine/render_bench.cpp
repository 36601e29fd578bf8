#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/models/model.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_combiner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/types.h"

namespace switchback {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int WarmUpFrames = 30;
constexpr float WalkingSpeed = 5.0f;
constexpr float WalkingRange = 8.0f;
/// Long enough for casters that stopped to be taken into the shadows that are only copied.
constexpr int SettlingFrames = 30;
constexpr int TimedFrames = 40;
constexpr int ComparedRounds = 6;

/// Processor seconds that this thread has used. A software driver prepares the vertices on it, which sets the pace of
/// a frame, and other programs disturb that less than the clock.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// The mean cost of a frame over a timed stretch.
struct FrameCost {
    double seconds = 0;
    double threadSeconds = 0;
};

/// What a timed stretch of frames draws.
struct Setup {
    ShadowMode shadows = ShadowMode::Hard;
    std::vector<Ref<Transform>> movers;
};

/// The game's kind of view on a 540 x 960 screen, with a camera that walks up and down.
class Stage {
public:
    explicit Stage(ShadowMode shadows)
        : _engine(MakeSimulatedDevice("/nonexistent", 1), {.registerTypes = RegisterEngineTypes}) {
        CurrentDevice().display.shadows = shadows;
        StartOffscreenGraphics({.drawsEveryFrame = true});
        SceneObject::Create("Sun")->Attach<Light>()->GetTransform().SetEulerAngles({52, 40, 0});
        _camera = SceneObject::Create("Camera")->Attach<Camera>();
        _camera->SetFieldOfView(45);
        _camera->GetTransform().SetEulerAngles({50, 0, 0});
    }

    void Measure(benchmark::State& state, const std::vector<Ref<Transform>>& movers) {
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            DrawFrame(movers);
        }
        for ([[maybe_unused]] auto round : state) {
            DrawFrame(movers);
        }
    }

    /// Times the measured setup in rounds that alternate with the reference, so that both see the same machine, and
    /// reports the measured frame with the processor time of this thread against the reference's.
    void Compare(benchmark::State& state, const Setup& reference, const Setup& measured) {
        FrameCost referenceTotal;
        FrameCost measuredTotal;
        for ([[maybe_unused]] auto round : state) {
            const FrameCost referenceFrame = MeanFrameCost(reference);
            const FrameCost frame = MeanFrameCost(measured);
            referenceTotal.seconds += referenceFrame.seconds;
            referenceTotal.threadSeconds += referenceFrame.threadSeconds;
            measuredTotal.threadSeconds += frame.threadSeconds;
            state.SetIterationTime(frame.seconds);
        }
        state.counters["reference_ms"] = 1000 * referenceTotal.seconds / static_cast<double>(state.iterations());
        state.counters["cost_ratio"] = measuredTotal.threadSeconds / referenceTotal.threadSeconds;
    }

private:
    FrameCost MeanFrameCost(const Setup& setup) {
        CurrentDevice().display.shadows = setup.shadows;
        for (int frame = 0; frame < SettlingFrames; ++frame) {
            DrawFrame(setup.movers);
        }
        const Clock::time_point start = Clock::now();
        const double threadStart = ThreadSeconds();
        for (int frame = 0; frame < TimedFrames; ++frame) {
            DrawFrame(setup.movers);
        }
        return {.seconds = std::chrono::duration<double>(Clock::now() - start).count() / TimedFrames,
                .threadSeconds = (ThreadSeconds() - threadStart) / TimedFrames};
    }

    void DrawFrame(const std::vector<Ref<Transform>>& movers) {
        _walked += WalkingSpeed * FrameSeconds;
        _camera->GetTransform().SetPosition({0, 23, -19 + PingPong(_walked, WalkingRange)});
        for (const Ref<Transform>& mover : movers) {
            mover->SetRotation(FromYaw(_walked * 20));
        }
        _engine.StepFrame(FrameSeconds);
        FinishDrawing();
    }

    Engine _engine;
    Ref<Camera> _camera;
    float _walked = 0;
};

Ref<Transform> PlaceMesh(const std::string& mesh, Vector3 position, float scale) {
    const Ref<MeshRenderer> renderer = SceneObject::Create(mesh)->Attach<MeshRenderer>();
    renderer->SetMesh(LoadResource<Mesh>(mesh));
    renderer->GetTransform().SetLocalPose(position, IdentityRotation, Vector3(scale));
    return renderer->GetTransform();
}

Ref<Transform> PlaceModel(const std::string& model, Vector3 position, const Ref<Transform>& parent = {}) {
    const Ref<SceneObject> object = SceneObject::Create(model, parent);
    LoadResource<Model>("models/" + model)->BuildUnder(*object);
    object->GetTransform().SetPosition(position);
    return object->GetTransform();
}

/// 175 spheres of 576 triangles, all in view. The argument is how many in a hundred move. Drawing here may be done by
/// the processor, so the frame is held against one of the same scene drawn in the same run: with shadows at rest
/// against none, and with some moving against all at rest.
void HundredThousandTriangles(benchmark::State& state) {
    Stage stage(ShadowMode::Hard);
    PlaceMesh("primitive:plane", Vectors::Zero, 100);
    Setup measured;
    for (int i = 0; i < 175; ++i) {
        const Ref<Transform> sphere = PlaceMesh("primitive:sphere", Vector3(i % 11 - 5, 1, i / 11), 0.9f);
        if (i * 37 % 100 < state.range(0)) {
            measured.movers.push_back(sphere);
        }
    }
    const Setup reference{.shadows = measured.movers.empty() ? ShadowMode::None : ShadowMode::Hard};
    stage.Compare(state, reference, measured);
}

/// Tiles, trees, buildings, 25 characters and 300 coins. The argument says whether there are shadows.
void BusyValley(benchmark::State& state) {
    Stage stage(state.range(0) != 0 ? ShadowMode::Hard : ShadowMode::None);
    const std::array dressing{"scenery/pine", "covers/vegetation", "scenery/oak",        "camp/tent_red",
                              "scenery/bush", "covers/rock",       "stations/rental_hut"};
    const Ref<Transform> scenery = SceneObject::Create("Scenery")->GetTransform();
    for (int i = 0; i < 15 * 40; ++i) {
        const int row = i / 15;
        const Vector3 center = Vector3(i % 15 * 2 + row % 2 - 15, 0, row - 6) * Vector3(2.165f, 0, 3.75f);
        PlaceModel("tiles/meadow", center, scenery);
        PlaceModel("scenery/grass", center + Vector3(1.5f, 0, 0), scenery);
        PlaceModel("scenery/flowers_warm", center - Vector3(1, 0, 1), scenery);
        PlaceModel(dressing[static_cast<std::size_t>(i) % dressing.size()], center, i % 2 == 0 ? scenery : nullptr);
    }
    BatchStatic(scenery->Owner());

    for (int i = 0; i < 300; ++i) {
        PlaceModel("items/coin", Vector3(i % 5 - 2, i / 30, i / 5 % 6 + 8) * Vector3(0.7f, 0.15f, 0.7f));
    }
    std::vector<Ref<Transform>> movers;
    for (int i = 0; i < 25; ++i) {
        movers.push_back(PlaceModel("characters/beginner_a", Vector3(i % 5 - 2, 0, i / 5) * 2.0f));
    }
    stage.Measure(state, movers);
}

BENCHMARK(HundredThousandTriangles)
    ->Arg(0)
    ->Arg(20)
    ->Arg(100)
    ->Iterations(ComparedRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BusyValley)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace switchback
