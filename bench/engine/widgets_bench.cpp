/*
 * Times frames of a widget screen built from two templates, a canvas and a row that is copied
 * under it. The timed loop may change one label, then steps the engine, then may collect the
 * canvases' draws, so the change is made before the frame that has to deal with it. The four
 * combinations of the two arguments let the cost of each part be told apart.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/types.h"
#include "engine/widgets/text/text_label.h"
#include "engine/widgets/widget_system.h"

namespace switchback {
namespace {

constexpr int RowCount = 50;

/// A frame with a screen of 50 labelled buttons, one of whose labels may count, with and without building the meshes.
void ScreenOfButtons(benchmark::State& state) {
    const bool counts = state.range(0) != 0;
    const bool paints = state.range(1) != 0;

    Engine engine(MakeSimulatedDevice("/nonexistent", 1), {.registerTypes = RegisterEngineTypes});
    Content::Provide("screen.json", R"({"rect": "fill", "Canvas": {}, "CanvasScaler": {}})");
    Content::Provide("row.json",
                     R"({"rect": [400, 120], "Image": {"sprite": "sprites/ui/button_green.svg"}, "Button": {},
        "children": [{"rect": "fill", "TextLabel": {"text": "Continue", "outlineWidth": 4}}]})");
    const Ref<SceneObject> screen = MakeCopy(Content::LoadTemplate("screen"));
    for (int i = 0; i < RowCount; ++i) {
        MakeCopy(Content::LoadTemplate("row"), {.parent = screen->GetTransform()});
    }
    const Ref<TextLabel> counter = screen->FindInChildren<TextLabel>();

    std::vector<CanvasDraw> draws;
    int count = 0;
    for ([[maybe_unused]] const auto frame : state) {
        if (counts) {
            // Counting up first gives a different text each frame, so no frame sets the text that
            // is already there.
            counter->SetText(std::to_string(++count));
        }
        engine.StepFrame(1.0f / 60.0f);
        if (paints) {
            // The vector lives outside the loop and clearing keeps its capacity, so later frames
            // need not grow it again.
            draws.clear();
            PerEngine<WidgetSystem>().CollectCanvases(draws);
        }
    }
}
BENCHMARK(ScreenOfButtons)
    ->ArgNames({"counts", "paints"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace switchback
