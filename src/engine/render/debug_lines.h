#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace switchback {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    bool testsDepth = true;
    double endTime = 0.0;  ///< Game time.
};

/// Has the main camera draw a thin line for this many seconds of game time, and at least in this frame.
void DrawDebugLine(Vector3 from, Vector3 to, const Color& color, float duration = 0.0f, bool testsDepth = true);

/// The lines that are showing, oldest first.
const std::vector<DebugLine>& DebugLines();

}  // namespace switchback
