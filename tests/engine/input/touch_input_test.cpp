/*
 * Sends finger events to TouchInput between frames and checks which phases each Step then reports.
 */
#include "engine/input/touch_input.h"

#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class TouchInputTest : public EngineTest {
protected:
    std::vector<TouchPhase> NextPhases() {
        Step();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input.Touches()) {
            phases.push_back(touch.phase);
        }
        return phases;
    }

    TouchInput& input = TouchInput::Get();
};

TEST_F(TouchInputTest, WhatOneFingerDoesBetweenTwoFramesIsSpreadOverSeveral) {
    input.Press(7, {10, 10});
    input.Move(7, {20, 10});
    input.Release(7, {30, 10});
    input.Press(7, {50, 50});
    input.Press(8, {0, 0});

    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));
    EXPECT_EQ(input.Touches()[0].position, Vector2(10, 10));
    // The move and the position of the release are merged into one step, from 10 to 30, so the
    // delta is 20. The end waits for the next frame and the second press for the one after, where
    // finger 7 is listed behind finger 8.
    EXPECT_THAT(NextPhases(), ElementsAre(Moved, Stationary));
    EXPECT_EQ(input.Touches()[0].delta, Vector2(20, 0));
    EXPECT_THAT(NextPhases(), ElementsAre(Ended, Stationary));
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Began));
}

TEST_F(TouchInputTest, CancellingDropsTheQueueAndUnknownFingersAreIgnored) {
    input.Press(1, {10, 10});
    Step();
    // Still queued when everything is cancelled, so finger 2 never appears; finger 1 has been
    // reported and gets one Cancelled.
    input.Press(2, {10, 10});
    input.CancelAll();
    input.Move(3, {5, 5});
    input.Release(2);

    EXPECT_THAT(NextPhases(), ElementsAre(Cancelled));
    EXPECT_THAT(NextPhases(), IsEmpty());
}

}  // namespace
}  // namespace switchback
