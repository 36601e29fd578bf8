/*
 * Times whole engine frames on a simulated device under two animation loads, blended figures and
 * running tweens. Each benchmark starts its own engine, fills the scene once and then only steps
 * frames in the timed loop, so loading and setup stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/animator/animator.h"
#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/types.h"

namespace switchback {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

Engine StartEngine() {
    return {MakeSimulatedDevice("/nonexistent", 1), {.registerTypes = RegisterEngineTypes}};
}

/// A frame with 25 figures that blend two gaits under a masked carrying pose.
void WalkingCrowd(benchmark::State& state) {
    Engine engine = StartEngine();
    // The gait of 0.5 lies halfway between Walk at 0 and Run at 1, so both clips have a share in
    // the pose.
    Content::Provide("walker.json", R"({
        "clips": {"Walk": "models/characters/rig#Walk", "Run": "models/characters/rig#Run",
                  "Carry": "models/characters/rig#Carry"},
        "parameters": {"Gait": 0.5},
        "layers": {"Legs": {"states": {"Move": {"motion": {"by": "Gait", "blend": [[0, "Walk"], [1, "Run"]]}}}},
                   "Arms": {"mask": ["Spine"], "states": {"Carry": {"motion": "Carry"}}}}})");
    Content::Provide("figure.json", R"({"model": "models/characters/player", "Animator": {"controller": "walker"}})");
    for (int i = 0; i < 25; ++i) {
        // Argument 0 runs the same 25 figures with their animators off, as a baseline for argument
        // 1.
        MakeCopy(Content::LoadTemplate("figure"))->Find<Animator>()->SetEnabled(state.range(0) != 0);
    }
    for ([[maybe_unused]] const auto frame : state) {
        engine.StepFrame(FrameSeconds);
    }
}
BENCHMARK(WalkingCrowd)->ArgName("awake")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// A frame with 500 running tweens.
void ManyTweens(benchmark::State& state) {
    Engine engine = StartEngine();
    for (int i = 0; i < 500; ++i) {
        // The tweens are endless because the library chooses the number of frames; finite ones
        // could run out and leave later frames cheaper.
        TweenScale(SceneObject::Create("Thing")->GetTransform(), Vectors::Zero, 1.0f)
            .Looped(Tween::Endless, LoopMode::Yoyo);
    }
    for ([[maybe_unused]] const auto frame : state) {
        engine.StepFrame(FrameSeconds);
    }
}
BENCHMARK(ManyTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace switchback
