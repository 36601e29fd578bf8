/*
 * Feeds simulated touches to a circle gesture and to two hold-to-repeat components, and compares
 * what they report with tables or counts. Each case builds its own screen and destroys it at the
 * end, so no gesture state carries over.
 */
#include "engine/widgets/controls/button.h"
#include "support/screen_test.h"
#include "ui/input/rotate_gesture.h"

namespace switchback {
namespace {

using GestureTest = ScreenTest;

TEST_F(GestureTest, OnlyWideClockwiseCirclesCount) {
    const struct {
        const char* name;
        float radius;
        float turns;  ///< Clockwise.
        float wobble;
        // Three turns give 0.5 and 7.2 give 1.2, so six turns make 1 and the value is not capped
        // there.
        float progression;
    } cases[] = {
        {"clockwise", 200, 3, 0, 0.5f},
        {"beyond the target", 200, 7.2f, 0, 1.2f},
        {"counter-clockwise", 200, -3, 0, 0},
        {"near the centre", 100, 3, 0, 0},
        {"jagged", 190, 3, 70, 0},
    };
    constexpr Vector2 Center{270, 480};
    constexpr int StepsPerTurn = 40;
    for (const auto& circle : cases) {
        Show(R"({"name": "Dial", "rect": "fill", "Image": {"catchesTouches": true}, "RotateGesture": {}})");
        float reported = 0;
        At<RotateGesture>("Dial")->SetCenterPosition(Center);
        At<RotateGesture>("Dial")->OnCompletionStepCallBack = [&](float completion) { reported = completion; };

        PressAt(Center + Vector2(0, circle.radius));
        for (int step = 1; step <= RoundToInt(std::abs(circle.turns) * StepsPerTurn); ++step) {
            const float angle = Sign(circle.turns) * 2 * Pi * static_cast<float>(step) / StepsPerTurn;
            // The jagged case alternates between radii of 120 and 260, so it fails although its
            // average radius is 190.
            const float radius = circle.radius + (step % 2 == 0 ? circle.wobble : -circle.wobble);
            // Sine for x and cosine for y start at the top, where the finger landed, and run
            // clockwise for positive angles.
            DragTo(Center + Vector2(std::sin(angle), std::cos(angle)) * radius);
        }
        LiftFinger();
        EXPECT_NEAR(reported, circle.progression, circle.progression > 0 ? 0.03f : 0.0f) << circle.name;
        DestroyNow(root);
    }
}

TEST_F(GestureTest, AHeldButtonRepeatsAfterADelayUntilItIsSwitchedOff) {
    for (const std::string repeater : {"HoldButton", "RepeatButton"}) {
        SCOPED_TRACE(repeater);
        Show(R"({"name": "B", "rect": 100, "Image": {}, "Button": {}, ")" + repeater + R"(": {}})");
        int clicks = 0;
        At<Button>("B")->Clicked().Subscribe(root, [&] { ++clicks; });

        PressAt({270, 480});
        RunFor(0.55f);
        EXPECT_EQ(clicks, 0);
        RunFor(0.31f);
        EXPECT_EQ(clicks, 3);

        // The finger stays down throughout, so a repeat that survived the switch-off would add
        // clicks in the following second.
        root->SetActive(false);
        root->SetActive(true);
        RunFor(1);
        EXPECT_EQ(clicks, 3);
        LiftFinger();
        DestroyNow(root);
    }
}

}  // namespace
}  // namespace switchback
