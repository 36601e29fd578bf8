/*
 * Keeps one start time and a list of labelled steps per engine, read from the device's steady
 * clock. The first call of Start or AddStep sets the zero point.
 */
#include "foundation/timing/vstopwatch.h"

#include "engine/device/device.h"
#include "engine/scene/per_engine.h"

namespace switchback::VStopwatch {
namespace {

struct Stopwatch {
    std::optional<double> startTime;
    std::vector<Step> steps;
    Event<const Step&> updated;
};

double SecondsSinceStart() {
    const double now = CurrentDevice().clock->SteadySeconds();
    std::optional<double>& startTime = PerEngine<Stopwatch>().startTime;
    if (!startTime) {
        startTime = now;
    }
    return now - *startTime;
}

}  // namespace

void Start() {
    SecondsSinceStart();
}

void AddStep(std::string label) {
    // Floored, not rounded: 1.2349 seconds is kept as 1.234.
    const Step step{static_cast<float>(std::floor(SecondsSinceStart() * 1000.0) / 1000.0), std::move(label)};
    PerEngine<Stopwatch>().steps.push_back(step);
    // Raised after the step is listed, so a listener that reads Steps finds it there.
    Updated().Raise(step);
}

const std::vector<Step>& Steps() {
    return PerEngine<Stopwatch>().steps;
}

Event<const Step&>& Updated() {
    return PerEngine<Stopwatch>().updated;
}

}  // namespace switchback::VStopwatch
