/*
 * Exercises tweens by stepping the engine frame by frame and comparing the animated value with the
 * curve at that moment. Sixty steps make one second, so the expected numbers follow from step
 * counts. Number tweens belong to a token and write a fixture field, while position and scale
 * tweens belong to a transform, which lets a test stop or finish one group and leave the other
 * alone. Callbacks append to a list of notes, whose order shows what completed and when.
 */
#include "engine/routines/task.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/tweens/tween_sequence.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // Linear easing overrides the default curve, so a test can work out the value as start plus
    // distance times elapsed share. The lambdas write through the captured fixture, so several of
    // these tweens alive at once compete for the same number.
    ValueTween<float> TweenNumber(float to, float duration) {
        ValueTween<float> tween = TweenValue(
            _token, [this] { return _number; }, [this](float value) { _number = value; }, to, duration);
        tween.Eased(Ease::Linear);
        return tween;
    }

    std::function<void()> Note(std::string text) {
        return [this, text] { _notes.push_back(text); };
    }

    // Owner of the tweens from TweenNumber. Killing or rewinding by this token does not reach
    // tweens that belong to _transform, unless they were tagged with it.
    TweenToken _token;
    float _number = 0;
    std::vector<std::string> _notes;
    Ref<Transform> _transform = SceneObject::Create("Thing")->GetTransform();
};

TEST(EaseTest, RunsFromZeroToOneWithoutJumps) {
    // Walks the enum by number, so it relies on the kinds being numbered from 0 without gaps and
    // on InOutFlash staying last. A kind added after it would go untested.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutFlash); ++kind) {
        const Easing easing(static_cast<Ease>(kind));
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples lie a thousandth apart, so even the steepest curve may climb at
            // most 40 times as fast as a linear one.
            ASSERT_NEAR(easing.Evaluate(step / 1000.0f), easing.Evaluate((step + 1) / 1000.0f), 0.04f) << kind;
        }
        EXPECT_EQ(easing.Evaluate(0), 0);
        EXPECT_EQ(easing.Evaluate(1), 1);
    }
}

TEST(EaseTest, HasTheUsualShapes) {
    // The values follow from the formulas: OutQuad gives 1 - 0.5 * 0.5 = 0.75, InOutCubic gives 4
    // * 0.25^3 = 0.0625, and InExpo gives 2^-5 = 0.03125. OutBack overshoots 1 on its way, and a
    // flash of 2 peaks halfway and ends back at 0.
    const std::tuple<Easing, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.95f, 0.98453f},
        {Easing::InOutFlash(2), 0.5f, 1.0f},
        {Easing::InOutFlash(2), 1.0f, 0.0f},
        {Easing::OutElastic(0.075f, 0.2f), 0.1f, 1.5f},
    };
    for (const auto& [easing, progress, expected] : cases) {
        EXPECT_NEAR(easing.Evaluate(progress), expected, 1e-3f);
    }
}

TEST_F(TweenTest, EasesOutAndEndsExactlyOnTimeAlsoOnAnInactiveObject) {
    _transform->Owner().SetActive(false);
    const Tween tween = TweenPosition(_transform, {4, 0, 0}, 1).Then(Note("done"));
    Step(30);
    // Half the time on the default curve covers three quarters of the way, and 0.75 * 4 = 3.
    EXPECT_NEAR(_transform->Position().x, 3, 1e-4f);
    Step(30);
    EXPECT_EQ(_transform->Position().x, 4);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THAT(_notes, ElementsAre("done"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayUnlessGivenOne) {
    TweenNumber(10, 1).Delayed(0.5f);
    Step(10);
    _number = 6;
    Step(50);
    // The 60 steps are half a second of delay and half a second of tween. The start was read as 6
    // when the delay ended, so the middle between 6 and 10 is 8.
    EXPECT_NEAR(_number, 8, 1e-3f);

    KillTweens(_token);
    TweenNumber(10, 1).From(2).Delayed(0.5f);
    // An explicit start is written at once, before the delay has passed.
    EXPECT_EQ(_number, 2);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeIsStopped) {
    Time::SetScale(0);
    TweenNumber(1, 0.1f).Unscaled();
    TweenScale(_transform, Vectors::Zero, 0.1f);
    Step(10);
    EXPECT_EQ(_number, 1);
    EXPECT_EQ(_transform->LocalScale(), Vectors::One);
}

TEST_F(TweenTest, LoopsPausesRewindsAndRedirects) {
    const Tween bob = TweenNumber(1, 1).Looped(Tween::Endless, LoopMode::Yoyo);
    Step(75);
    // After 1.25 seconds the second loop is a quarter of its way back from 1. The ten paused steps
    // below don't count, so the next check is at 2.25 seconds, a quarter into the third loop,
    // which runs forward again.
    EXPECT_NEAR(_number, 0.75f, 1e-3f);
    bob.Pause();
    Step(10);
    bob.Resume();
    Step(60);
    EXPECT_NEAR(_number, 0.25f, 1e-3f);
    RewindAndKillTweens(_token);
    EXPECT_EQ(_number, 0);

    int count = 0;
    const ValueTween<int> counter = TweenValue(_token, 0, 100, 1, [&](int value) { count = value; });
    Step(30);
    // The count is 75 here. Redirecting restarts the full second from there, so 30 more steps
    // cover three quarters of the 100 left to 175 and reach 150.
    counter.Redirect(count, 175);
    Step(30);
    EXPECT_EQ(count, 150);
}

TEST_F(TweenTest, IsFoundByItsTagAndDiesWithEitherOwner) {
    // The tag replaces the transform as the key for lookups, so CompleteTweens(_transform) passes
    // this tween by. Destroying the transform's object still kills it, and a killed tween skips
    // its Then callback.
    const Tween tagged = TweenScale(_transform, Vectors::Zero, 1).Tagged(_token).Then(Note("tagged"));
    TweenPosition(_transform, Vectors::One, 1).Then(Note("plain"));
    CompleteTweens(_transform);
    EXPECT_EQ(_transform->Position(), Vectors::One);
    EXPECT_TRUE(tagged.IsAlive());

    DestroyNow(_transform->Owner());
    EXPECT_FALSE(tagged.IsAlive());
    RunFor(2);
    EXPECT_THAT(_notes, ElementsAre("plain"));
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    const Tween failing = TweenValue(_transform, 0.0f, 1.0f, 1, [](float) { throw Error("broken"); });
    // A duration of 0 completes in the next step. The callback then kills the tween queued behind
    // it and adds a hundred more during the same update. Those must wait for the following step,
    // which is why the number is 1 first and 2 only afterwards.
    TweenNumber(1, 0).Then([&] {
        KillTweens(_token);
        for (int i = 0; i < 100; ++i) {
            TweenNumber(2, 0);
        }
    });
    TweenNumber(5, 0).Then(Note("killed"));
    Step();
    EXPECT_EQ(_number, 1);
    EXPECT_FALSE(failing.IsAlive());
    EXPECT_EQ(TakeErrors().size(), 1u);
    Step();
    EXPECT_EQ(_number, 2);
    EXPECT_TRUE(_notes.empty());
}

TEST_F(TweenTest, SequenceChainsItsTweensAndCompletesThemAll) {
    TweenSequence(_transform)
        .Add(TweenNumber(2, 1).Then(Note("first")))
        .AddAlongside(TweenScale(_transform, Vectors::Zero, 0.5f))
        .AddCall(Note("call"))
        .Add(TweenNumber(0, 1).Then(Note("second")))
        .Then(Note("all"));
    Step(30);
    EXPECT_EQ(_transform->LocalScale(), Vectors::Zero);
    Step(45);
    // At 1.25 seconds the second number tween is a quarter through. It read its start when its
    // turn came, so it runs from 2 and not from 0, and 2 - 0.25 * 2 = 1.5.
    EXPECT_NEAR(_number, 1.5f, 1e-3f);
    CompleteTweens(_transform);
    EXPECT_EQ(_number, 0);
    EXPECT_THAT(_notes, ElementsAre("first", "call", "second", "all"));
}

TEST_F(TweenTest, LoopedSequenceStartsOverEachTime) {
    const Tween sweep =
        TweenSequence(_token).AddPause(3).Add(TweenNumber(1, 1).From(-1)).AddCall(Note("end")).Looped(Tween::Endless);
    // One run lasts 3 + 1 = 4 seconds, or 240 steps. From second 1, 150 steps lead to 3.5, the
    // middle between -1 and 1. Another 90 lead to second 1 of the next run, where the number is
    // already back at its given start.
    sweep.Seek(1);
    for (int run = 1; run <= 2; ++run) {
        Step(150);
        EXPECT_NEAR(_number, 0, 1e-3f);
        Step(90);
        EXPECT_EQ(_number, -1);
        EXPECT_EQ(std::ssize(_notes), run);
    }
    // An endless tween has no end for a sequence to continue from, so adding one throws.
    EXPECT_THROW(TweenSequence(_token).Add(sweep), ArgumentError);
}

TEST_F(TweenTest, PunchAndShakeSwingBothWaysAndComeBack) {
    PunchScale(_transform, Vector3(0.5f), 0.5f);
    ShakePosition(_transform, {0.1f, 0, 0.1f}, 0.5f, 15);
    float smallest = 1;
    float largest = 1;
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        smallest = std::min(smallest, _transform->LocalScale().x);
        largest = std::max(largest, _transform->LocalScale().x);
        farthest = std::max(farthest, Length(_transform->Position()));
        // The shake has no strength along y, so that axis must stay exactly 0 in every frame.
        ASSERT_EQ(_transform->Position().y, 0);
    }
    EXPECT_NEAR(largest, 1.5f, 0.01f);
    EXPECT_NEAR(smallest, 0.6f, 0.01f);
    EXPECT_NEAR(farthest, 0.09f, 0.011f);
    EXPECT_EQ(_transform->LocalScale(), Vectors::One);
    EXPECT_EQ(_transform->Position(), Vectors::Zero);
}

Routine AwaitInRoutine(Tween tween) {
    co_await tween;
}
Task<> AwaitInTask(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, WaitersResumeOnCompletionOrKill) {
    const Tween endless = TweenNumber(1, 1).Looped(Tween::Endless);
    const RoutineHandle routine = Routines::Start(AwaitInRoutine(endless));
    const Task<> task = AwaitInTask(TweenNumber(1, 0.1f));
    // A tenth of a second is six steps, so the task still waits after five and is done after
    // seven.
    Step(5);
    EXPECT_FALSE(task.IsDone());
    Step(2);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(routine.IsRunning());
    endless.Kill();
    Step();
    EXPECT_FALSE(routine.IsRunning());
    // Awaiting a tween that is already dead finishes at once, without another step.
    EXPECT_TRUE(AwaitInTask(endless).IsDone());
}

}  // namespace
}  // namespace switchback
