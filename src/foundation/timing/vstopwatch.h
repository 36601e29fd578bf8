#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

/// One stopwatch for the whole run, in real time. It is never stopped or reset.
namespace switchback::VStopwatch {

struct Step {
    float seconds = 0.0f;  ///< Since the start, in whole milliseconds.
    std::string label;
};

/// Does nothing once it runs.
void Start();
/// Also starts it.
void AddStep(std::string label);

/// Oldest first.
const std::vector<Step>& Steps();
/// Raised for each new step.
Event<const Step&>& Updated();

}  // namespace switchback::VStopwatch
