/*
 * Turns a count of runs into a moment of the clip, and calls the operations of events that the
 * last step passed.
 */
#include "engine/animator/playback.h"

#include "engine/animator/animation_clip.h"
#include "engine/assets/bound_event.h"
#include "engine/scene/component.h"

namespace switchback {
namespace {

/// A step covers its start and not its end, except for the end of a clip that does not loop.
bool Passes(const WeightedClip& played, double moment) {
    if (played.clip->Loops()) {
        // With an event at 0.25, a step from 0.9 to 1.3 runs gives ceil(1.05) = 2 against
        // ceil(0.65) = 1, so it passes.
        return std::ceil(played.runs - moment) > std::ceil(played.runsBefore - moment);
    }
    // The step that reaches 1 includes an event at the very end; later steps start at 1 or beyond
    // and pass nothing.
    return played.runsBefore < 1.0 && played.runsBefore <= moment && (moment < played.runs || played.runs >= 1.0);
}

}  // namespace

float WeightedClip::Seconds() const {
    return clip->Length() * static_cast<float>(clip->Loops() ? runs - std::floor(runs) : Clamp(runs, 0.0, 1.0));
}

void WeightedClip::RaiseEvents(SceneObject& object) const {
    for (const AnimationEvent& event : clip->Events()) {
        if (!Passes(*this, clip->Length() > 0.0f ? event.time / clip->Length() : 0.0f)) {
            continue;
        }
        const OperationArgument argument = event.argument ? OperationArgument(*event.argument) : OperationArgument();
        object.Notify<Component>([&](Component& component) {
            if (const OperationVisitor::Operation operation = FindOperation(component, event.operation)) {
                operation(argument);
            }
        });
    }
}

}  // namespace switchback
