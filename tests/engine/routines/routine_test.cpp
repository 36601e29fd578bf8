/*
 * Tests coroutines of two kinds: a Routine, which runs once it is started or awaited, and a Task,
 * which runs from the call and carries a result. The small coroutines at the top are put together
 * into sequences, and the tests step frames and compare a counter. Much of it concerns what
 * happens when the object behind a member coroutine is disabled, deactivated or destroyed. Frames
 * are a sixtieth of a second long.
 */
#include "engine/routines/task.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;

class Worker : public Component {
public:
    Routine Count(int* count) {
        // The wait sits in the loop's increment, so the first count happens in the start itself
        // and not a frame later.
        for (;; co_await NextFrame()) {
            ++*count;
        }
    }
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    template <class Coroutine>
    Coroutine HoldForEver(std::vector<std::string>* released) {
        // The deleter runs even though the pointer is null, as soon as the coroutine's locals are
        // destroyed. It calls Name(), so the object must still exist at that moment.
        const std::shared_ptr<void> hold(nullptr, [this, released](void*) { released->push_back(Name()); });
        co_await Seconds(1e6f);
    }
};

Routine After(Suspension pause, std::function<void()> action) {
    co_await pause;
    action();
}

Routine InTurn(Routine first, Routine second) {
    co_await first;
    co_await second;
}

Routine Twice(Routine routine) {
    co_await routine;
    co_await routine;
}

class RoutineTest : public EngineTest {
protected:
    Ref<Worker> worker = Make<Worker>();
    int count = 0;
    std::function<void()> increment = [this] { ++count; };
};

TEST_F(RoutineTest, StepsAtOnceThenOncePerFrameUntilItsObjectGoesInactive) {
    // One count comes from the start and two from the steps. Neither a disabled component nor a
    // time scale of 0 holds back NextFrame. Making the object inactive ends the routine for good,
    // and activating it again does not revive it.
    const RoutineHandle handle = worker->StartRoutine(worker->Count(&count));
    EXPECT_EQ(count, 1);
    worker->SetEnabled(false);
    Time::SetScale(0);
    Step(2);
    EXPECT_EQ(count, 3);

    worker->Owner().SetActive(false);
    Step();
    worker->Owner().SetActive(true);
    Step();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AMethodEndsWithItsObjectWhateverItIsTiedTo) {
    // The empty first routine is passed at once, so Count runs during the start. Nothing ties the
    // outer routine to the worker, yet Count ends with it.
    Routines::Start(InTurn({}, worker->Count(&count)));
    DestroyNow(worker);
    Step(3);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AMethodThatWaitsForItsTurnNeverRunsOnAFreedObject) {
    // The worker is freed long before the 0.1 seconds are over. Count has not been entered by then
    // and must not be, and the outer routine ends instead of waiting for it.
    const RoutineHandle handle = Routines::Start(InTurn(After(Seconds(0.1f), [] {}), worker->Count(&count)));
    Destroy(worker);
    RunFor(1);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AwaitingOneThatHasEndedGoesStraightOn) {
    // If the second await of the ended routine cost a frame, the last increment would come in the
    // third step and the count would still be 1.
    Routines::Start(InTurn(Twice(After(NextFrame(), increment)), After(NextFrame(), increment)));
    Step(2);
    EXPECT_EQ(count, 2);
}

// Each holder has a Routine and a Task in flight, hence two entries per name. The first holder
// goes by Destroy, the second by the restart.
TEST_F(RoutineTest, TheLocalsOfAMethodGoBeforeItsObjectIsFreed) {
    std::vector<std::string> released;
    const auto hold = [&](std::string name) {
        const Ref<Worker> holder = Make<Worker>(std::move(name));
        Routines::Start(holder->HoldForEver<Routine>(&released));
        return std::pair(holder, holder->HoldForEver<Task<>>(&released));
    };
    const auto [destroyed, task] = hold("destroyed");
    hold("shut down");

    Destroy(destroyed->Owner());
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    Restart();
    EXPECT_THAT(released, ElementsAre("destroyed", "destroyed", "shut down", "shut down"));
}

// At half speed one game second takes 120 frames, while RealTime ignores the scale and needs 60.
// Physics steps need not line up with frames, so that segment may be off by 2.
TEST_F(RoutineTest, SecondsGoByTheClockOfTheSegment) {
    const std::pair<Segment, int> framesBySegment[] = {
        {Segment::Frame, 120}, {Segment::LateFrame, 120}, {Segment::Physics, 120}, {Segment::RealTime, 60}};
    Time::SetScale(0.5f);
    for (const auto& [segment, frames] : framesBySegment) {
        const long start = Time::FrameCount();
        const RoutineHandle handle = Routines::Start(After(Seconds(1), increment), segment);
        ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
        EXPECT_NEAR(Time::FrameCount() - start, frames, segment == Segment::Physics ? 2 : 0);
    }
}

TEST_F(RoutineTest, OneThatKillsItselfFinishesItsStep) {
    RoutineHandle handle;
    // Captures the handle by reference and runs a frame after Start has returned, when the handle
    // is assigned. The increment after Kill still happens, but InTurn does not go on to its second
    // routine, which would make the count 2.
    const auto killAndGoOn = [&] {
        handle.Kill();
        ++count;
    };
    handle = Routines::Start(InTurn(After(NextFrame(), killAndGoOn), After(NextFrame(), increment)));
    Step(3);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AnExceptionIsLoggedOnceAndWaitersResume) {
    const RoutineHandle failing =
        Routines::Start(InTurn(After(NextFrame(), [] { throw Error("slip"); }), After(NextFrame(), increment)));
    // Turns the handle into something After can wait for. A count of 10 shows that the waiter
    // resumed and that the rest of the failed sequence was skipped, which would have added 1.
    Routines::Start(After(failing.operator co_await(), [this] { count += 10; }));
    Step(3);
    EXPECT_EQ(count, 10);
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: slip"));
}

TEST_F(RoutineTest, TasksPassOnResultsFailuresAndCancellation) {
    const TaskSource<int> good;
    const TaskSource<int> bad;
    const TaskSource<int> late;
    const Task<int> result = worker->Double(worker->Double(good.GetTask()));
    const Task<int> failure = worker->Double(bad.GetTask());
    const Task<int> orphan = worker->Double(late.GetTask());
    worker->Double(TaskSource<int>().GetTask());  // Never finishes; shutting down must free it.

    // No frame is stepped in this test: the result passes through both calls, 3 to 6 to 12, inside
    // SetResult, before the worker is destroyed. The late result finds its waiter already
    // cancelled and must not resume it.
    good.SetResult(3);
    bad.SetFailure(std::make_exception_ptr(FormatError("bad")));
    DestroyNow(worker);
    late.SetResult(1);

    EXPECT_EQ(result.Result(), 12);
    EXPECT_THROW(failure.Result(), FormatError);
    EXPECT_EQ(orphan.Status(), TaskStatus::Cancelled);
}

// The token only guards the second wait. Each half takes 30 frames, so the whole ends on frame 60,
// even with game time standing still.
Task<> SleepTwice(CancellationToken token) {
    co_await Seconds(0.5f);
    co_await Delay(0.5f, token);
}

TEST_F(RoutineTest, TasksWaitInRealTime) {
    Time::SetScale(0);
    const CancellationToken token;
    const Task<> whole = SleepTwice({});
    const Task<> cut = SleepTwice(token);
    Step(59);
    token.Cancel();
    EXPECT_FALSE(whole.IsDone());
    Step();
    EXPECT_EQ(whole.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(cut.Status(), TaskStatus::Cancelled);
}

}  // namespace
}  // namespace switchback
