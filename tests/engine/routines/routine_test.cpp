#include "engine/routines/task.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;

class Worker : public Component {
public:
    Routine Count(int* count) {
        for (;; co_await NextFrame()) {
            ++*count;
        }
    }
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }
};

Routine After(Suspension pause, std::function<void()> action) {
    co_await pause;
    action();
}

Routine InTurn(Routine first, Routine second) {
    co_await first;
    co_await second;
}

class RoutineTest : public EngineTest {
protected:
    Ref<Worker> worker = Make<Worker>();
    int count = 0;
    std::function<void()> increment = [this] { ++count; };
};

TEST_F(RoutineTest, StepsAtOnceThenOncePerFrameUntilItsObjectGoesInactive) {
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
    Routines::Start(InTurn({}, worker->Count(&count)));
    DestroyNow(worker);
    Step(3);
    EXPECT_EQ(count, 1);
}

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

    good.SetResult(3);
    bad.SetFailure(std::make_exception_ptr(FormatError("bad")));
    DestroyNow(worker);
    late.SetResult(1);

    EXPECT_EQ(result.Result(), 12);
    EXPECT_THROW(failure.Result(), FormatError);
    EXPECT_EQ(orphan.Status(), TaskStatus::Cancelled);
}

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
