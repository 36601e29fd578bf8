/*
 * Keeps the debug lines in one list per engine and drops expired ones in the input phase; as a
 * line also expires at exactly its end time, one of duration 0 goes at the next input phase.
 */
#include "engine/render/debug_lines.h"

#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"

namespace switchback {

namespace {

struct DebugLineList : System {
    void Step(Phase phase) override {
        if (phase == Phase::Input) {
            std::erase_if(lines, [](const DebugLine& line) { return line.endTime <= Time::Now(); });
        }
    }

    std::vector<DebugLine> lines;
};

}  // namespace

void DrawDebugLine(Vector3 from, Vector3 to, const Color& color, float duration, bool testsDepth) {
    PerEngine<DebugLineList>().lines.push_back({from, to, color, testsDepth, Time::Now() + duration});
}

const std::vector<DebugLine>& DebugLines() {
    return PerEngine<DebugLineList>().lines;
}

}  // namespace switchback
