/*
 * Checks moves, waits, the stopwatch, animator states and forgotten tasks by stepping frames and
 * counting how many an operation takes. Routines are started, time is advanced by Step or RunFor,
 * and then positions, handles or logs are examined. Sixty frames make a second, so a wait of 2
 * seconds is expected to take about 120. Several tests set the time scale to 0 to tell game time
 * from real time.
 */
#include "engine/animator/animator.h"
#include "foundation/foundation_test.h"
#include "foundation/timing/animation_utils.h"
#include "foundation/timing/animator_extender.h"
#include "foundation/timing/routine_extender.h"
#include "foundation/timing/task_extender.h"
#include "foundation/timing/timing_utils.h"
#include "foundation/timing/tween_extender.h"
#include "foundation/timing/vstopwatch.h"
#include "foundation/timing/wait_extender.h"

namespace switchback {
namespace {

// Turns an awaitable into a routine that can be started and counted. It is taken by value so that
// it lives in the coroutine's frame: a reference to a temporary would dangle once the caller's
// expression ends.
template <class TAwaitable>
Routine Await(TAwaitable awaitable) {
    co_await std::move(awaitable);
}

class TimingTest : public FoundationTest {
protected:
    // The limit of 1000 frames turns a routine that never ends into a failed expectation instead
    // of a hanging test.
    int FramesUntilEndOf(RoutineHandle routine) {
        int frames = 0;
        for (; routine.IsRunning() && frames < 1000; ++frames) {
            Step();
        }
        return frames;
    }

    Ref<Transform> mover = PointAt({});
    Ref<Transform> goal = PointAt({4, 0, 0});
};

TEST_F(TimingTest, AJumpPeaksHalfWayAndLandsOnAGoalThatMoved) {
    const RoutineHandle jump = AnimationUtils::JumpTo(mover, goal, Vectors::Forward, {}, Vector3(2));
    // Fifteen frames are half of the jump's thirty. The straight way from the origin to (4, 0, 1)
    // has its middle at (2, 0, 0.5), and the peak adds 3 upwards.
    Step(15);
    EXPECT_LT(Distance(mover->Position(), Vector3(2, 3, 0.5f)), 1e-3f);

    // The goal moves and turns in mid-jump. The landing point must follow it, with the forward
    // offset taken in the goal's own space.
    goal->SetPositionAndRotation({0, 0, 9}, FromYaw(90));
    EXPECT_EQ(FramesUntilEndOf(jump), 15);
    EXPECT_EQ(mover->Position(), goal->PointToWorld(Vectors::Forward));
    EXPECT_TRUE(Approximately(mover->Rotation(), FromYaw(90)));
    EXPECT_EQ(mover->LocalScale(), Vector3(2));
}

TEST_F(TimingTest, AnImpulseBendsTheWay) {
    AnimationUtils::MoveToWithImpulse(mover, {0, 8, 0}, goal);
    Step(15);
    // This is a quadratic curve at one half: a quarter of the start, half of the impulse point (0,
    // 8, 0) and a quarter of the goal (4, 0, 0) give (1, 4, 0).
    EXPECT_LT(Distance(mover->Position(), Vector3(1, 4, 0)), 1e-3f);
}

TEST_F(TimingTest, AJumpEndsWhenEitherEndIsDestroyed) {
    const auto owner = SceneObject::Create("Owner");
    const RoutineHandle lostGoal = AnimationUtils::JumpTo(PointAt({}), goal);
    // The goal and the routine's owner both belong to an object that survives, so only the loss of
    // the mover can end this jump.
    const RoutineHandle lostMover = AnimationUtils::JumpTo(mover, owner->GetTransform(), {}, {}, {}, 3, 0.5f, owner);
    DestroyNow(goal->Owner());
    DestroyNow(mover->Owner());
    EXPECT_FALSE(AnimationUtils::JumpTo(PointAt({}), goal).IsRunning());
    // Running jumps notice the loss on their next frame, whereas a jump started towards a
    // destroyed goal is not running from the outset.
    Step();
    EXPECT_FALSE(lostGoal.IsRunning());
    EXPECT_FALSE(lostMover.IsRunning());
}

TEST_F(TimingTest, StoppedTimeHoldsAMoveUnlessItTakesNoTime) {
    Time::SetScale(0);
    const RoutineHandle held = AnimationUtils::MoveTo(PointAt({}), goal);
    // With a duration of 0 the move arrives in a single frame although game time stands still. The
    // other one is still running 60 frames later.
    EXPECT_EQ(FramesUntilEndOf(AnimationUtils::MoveTo(mover, goal, {}, {}, {}, 0.0f)), 1);
    EXPECT_EQ(mover->Position(), goal->Position());
    Step(60);
    EXPECT_TRUE(held.IsRunning());
}

TEST_F(TimingTest, WaitingForNothingTakesOneFrame) {
    EXPECT_EQ(FramesUntilEndOf(Routines::Start(Await(RoutineExtender::WaitUntilDone({})))), 1);
    EXPECT_EQ(FramesUntilEndOf(Routines::Start(Await(TweenExtender::WaitForCompletion({})))), 1);
}

TEST_F(TimingTest, AConditionMustHoldWithoutABreak) {
    bool holds = true;
    // The condition is captured by reference so that the test can break it. One false frame
    // discards the 0.6 seconds already gathered, so a full second, about 61 frames, is needed
    // instead of the remaining 24.
    const auto waiter = Routines::Start(Await(TimingUtils::WaitUntilTrue([&] { return holds; }, mover->Owner(), 1.0f)));
    RunFor(0.6f);
    holds = false;
    Step();
    holds = true;
    EXPECT_NEAR(FramesUntilEndOf(waiter), 61, 1);
}

TEST_F(TimingTest, AConditionKeepsItsOwnStateFromOneCheckToTheNext) {
    // The counter lives inside the closure. If a fresh copy were asked at each check, it would
    // return false forever. Two false checks, then three frames to cover 0.04 seconds, make 5.
    const auto fromThirdCheckOn = [checks = 0]() mutable { return ++checks >= 3; };
    const auto waiter = Routines::Start(Await(TimingUtils::WaitUntilTrue(fromThirdCheckOn, mover->Owner(), 0.04f)));
    EXPECT_EQ(FramesUntilEndOf(waiter), 5);
}

TEST_F(TimingTest, TheStopwatchCountsRealTimeFromItsFirstStep) {
    std::vector<std::string> announced;
    VStopwatch::Updated().Subscribe(mover, [&](const VStopwatch::Step& step) { announced.push_back(step.label); });
    // The second that passes before the first step is not counted, so that step stands at 0.
    RunFor(1);
    VStopwatch::AddStep("first");
    Time::SetScale(0);
    Step(30);
    // Starting again after a step does not reset the clock: the second step still shows the 30
    // frames, or 0.5 seconds, that passed with the time scale at 0.
    VStopwatch::Start();
    VStopwatch::AddStep("second");

    EXPECT_THAT(announced, testing::ElementsAre("first", "second"));
    EXPECT_EQ(VStopwatch::Steps().at(0).seconds, 0);
    EXPECT_NEAR(VStopwatch::Steps().at(1).seconds, 0.5f, 0.002f);
}

TEST_F(TimingTest, AWaitKnowsWhetherItTimedOut) {
    const auto never = WaitExtender::WaitUntil(
        *mover, [] { return false; }, 2.0f);
    // Await receives a copy, yet the original is asked afterwards, so copies of a wait have to
    // share their outcome.
    EXPECT_NEAR(FramesUntilEndOf(Routines::Start(Await(never))), 120, 1);
    EXPECT_TRUE(never.HasTimedOut());

    const auto soon = WaitExtender::WaitEnd(*mover, AnimationUtils::MoveTo(mover, goal), 2.0f);
    EXPECT_EQ(FramesUntilEndOf(Routines::Start(Await(soon))), 30);
    EXPECT_FALSE(soon.HasTimedOut());
}

TEST_F(TimingTest, AnAnimatorStateIsAwaitedInRealTimeEvenWhileGameTimeIsStopped) {
    Content::Provide("animators/idle.json", R"({"clips": {"Idle": "models/characters/rig#Idle"},
        "layers": {"Base": {"states": {"Idle": {"motion": "Idle"}}}}})");
    const auto animator = Build(R"({"Animator": {"controller": "animators/idle"}})")->Find<Animator>();
    Step();
    Time::SetScale(0);
    const float length = AnimatorExtender::GetNextStateLength(*animator);
    const Task<> wait = AnimatorExtender::WaitForStateEndAsync(animator);
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The two runs end 0.1 seconds before and 0.1 seconds after the state's length, which brackets
    // the moment of completion.
    RunFor(length - 0.1f);
    EXPECT_FALSE(wait.IsDone());
    RunFor(0.2f);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
}

TEST_F(TimingTest, AForgottenTaskLogsItsFailureButNotItsCancellation) {
    const TaskSource<> failing;
    const TaskSource<> cancelled;
    // Both tasks are handed over while still pending, so their outcome has to be picked up later.
    // The list with exactly one error shows that the cancellation logged nothing.
    TaskExtender::ManageExceptions(failing.GetTask());
    TaskExtender::ManageExceptions(cancelled.GetTask());
    failing.SetFailure(std::make_exception_ptr(Error("Broken")));
    cancelled.Cancel();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

}  // namespace
}  // namespace switchback
