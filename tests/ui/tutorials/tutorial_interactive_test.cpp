/*
 * Plays a tutorial that leads through steps while a blocker keeps the rest of the screen out of
 * reach, and checks that the game is handed back however the tutorial ends. BuildTutorial has to
 * come first, because it stores the _tutorial that the other helpers work on, and settings such as
 * a skipped step are made before Start activates it. From then on RunFor and taps move it along.
 * Most endings go through ExpectGameIsFree, which checks time scale, player input and touch
 * together.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/pointer/hit_test.h"
#include "ui/input/ui_player_input.h"
#include "ui/interface_fixture.h"
#include "ui/tutorials/ui_tutorial_interactive.h"
#include "ui/tutorials/ui_tutorial_interactive_step.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InteractiveTutorialTest : public InterfaceTest {
protected:
    /// A button, a toggle, and a tutorial with a step for each text of fields.
    void BuildTutorial(bool pausesTime, const std::vector<std::string>& steps) {
        std::string children;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The text of a step is pasted between the braces of its component, so it must be bare
            // JSON members, or empty for a step without fields. Doubled braces come out of the
            // format as single ones.
            children += fmt::format(
                R"({}{{"template": "templates/ui/tutorials/step", "name": "Step{}", "UITutorialInteractiveStep": {{{}}}}})",
                i > 0 ? "," : "", i, steps[i]);
        }
        const std::string json = fmt::format(R"({{"name": "Test", "rect": "fill", "children": [
            {{"template": "templates/ui/kit/button", "name": "Button", "rect": {{"at": [-200, 300], "pivot": [0, 1]}}}},
            {{"template": "templates/ui/kit/toggle", "name": "Toggle", "rect": {{"at": [0, -300]}}}},
            {{"template": "templates/ui/tutorials/interactive", "name": "ExampleTuto",
              "UITutorialInteractive": {{"_pauseTime": {}}}, "children": [{}]}}]}})",
                                             pausesTime, children);
        // The search includes inactive objects because the tutorial does not run until Start
        // switches its object on.
        _tutorial = Build(json, {.parent = UI().ScreenSpaceTransform()})
                        ->FindInChildren<UITutorialInteractive>(Inactive::Include);
    }

    void Start() { _tutorial->Owner().SetActive(true); }
    UITutorialInteractiveStep& StepAt(int index) { return *_tutorial->Steps().at(index); }
    bool IsShown(int index) { return StepAt(index).Owner().IsActiveSelf(); }

    // Asks which graphic is hit at the button's place on screen. Anything lying over the button,
    // such as the blocker, makes this false.
    static bool IsButtonReachable() {
        return GraphicAt(ScreenPointOf(OnScreen("Test/Button"))) == OnScreen<Graphic>("Test/Button/Face");
    }

    // Takes the scale that held before the tutorial began. The first Step gives the release one
    // frame to take effect.
    void ExpectGameIsFree(float timeScale = 1.0f) {
        Step();
        EXPECT_FALSE(_tutorial->Owner().IsActiveSelf());
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_TRUE(UI().HUD()->PlayerInput()->Enabled());
        EXPECT_TRUE(IsButtonReachable());
    }

    // Ready-made step fields for BuildTutorial, aiming a step at the button or at the toggle.
    static constexpr const char* OnButton = R"("_target": "/Button")";
    static constexpr const char* OnToggle = R"("_target": "/Toggle")";

    Ref<UITutorialInteractive> _tutorial;
};

TEST_F(InteractiveTutorialTest, LeadsFromAButtonOverAToggleAndATimedStepToItsFlag) {
    BuildTutorial(true, {OnButton, OnToggle, R"("_target": "/Button", "_showDelay": 1, "_autoCompleteDelay": 2)"});
    Time::SetScale(0.5f);
    Start();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FALSE(UI().HUD()->PlayerInput()->Enabled());
    RunFor(0.9f);
    // The first step is not up yet, but the button is already out of reach, so the gap before a
    // step is blocked as well.
    EXPECT_FALSE(IsButtonReachable());

    RunFor(0.5f);
    EXPECT_EQ(StepAt(0).Owner().Find<CanvasGroup>()->Alpha(), 1.0f);
    // The step lays itself over its target, matching it in both position and size.
    EXPECT_LT(Distance(ScreenPointOf(StepAt(0).Owner()), ScreenPointOf(OnScreen("Test/Button"))), 0.01f);
    EXPECT_EQ(StepAt(0).GetRectTransform().Size(), OnScreen<RectTransform>("Test/Button")->Size());
    Tap(OnScreen("Test/Button"));
    EXPECT_FALSE(IsShown(0));

    // The toggle starts on, and only switching it on counts.
    TapOn("Test/Toggle");
    // Click works from code and passes the blocker by, yet it must not complete a step that is
    // waiting for the toggle.
    OnScreen<Button>("Test/Button")->Click();
    EXPECT_TRUE(IsShown(1));
    Tap(OnScreen("Test/Toggle"));

    // About 1 s goes by before a step comes up, then 1 s of show delay and 2 s until it completes
    // itself, 4 s in all. At 1.9 s it is up but transparent, at 3.9 s not done, at 4.2 s done.
    RunFor(1.9f);
    EXPECT_TRUE(IsShown(2));
    EXPECT_EQ(StepAt(2).Owner().Find<CanvasGroup>()->Alpha(), 0.0f);
    RunFor(2.0f);
    EXPECT_FALSE(_tutorial->IsDone());
    RunFor(0.3f);
    EXPECT_TRUE(_tutorial->IsDone());
    ExpectGameIsFree(0.5f);
}

TEST_F(InteractiveTutorialTest, FinishesAtOnceWhenEveryStepIsSkipped) {
    BuildTutorial(true, {OnButton, OnToggle});
    // Steps are marked before Start, since the tutorial passes over them while it is being
    // activated and is done without a single frame.
    StepAt(0).SetIsSkipped(true);
    StepAt(1).SetIsSkipped(true);
    Start();
    EXPECT_TRUE(HasLogged("Step0 skipped"));
    EXPECT_TRUE(HasLogged("Step1 skipped"));
    EXPECT_TRUE(_tutorial->IsDone());
    ExpectGameIsFree();
}

TEST_F(InteractiveTutorialTest, AStepWaitsThreeSecondsForATarget) {
    // Step1 has no target of its own. It gets the button from Step0 when that one hides, which is
    // why two taps on the same button complete two steps.
    BuildTutorial(
        false, {R"("_onHide": {"call": "TransfertTarget", "with": {"object": "../Step1:UITutorialInteractiveStep"}})",
                "", ""});
    Start();
    // Roughly 1 s of lead-in leaves 2.5 s of waiting, just short of the three after which a step
    // gives up.
    RunFor(3.5f);
    EXPECT_FALSE(IsButtonReachable());
    StepAt(0).SetTarget(OnScreen<RectTransform>("Test/Button"));
    // An empty target does not take away the one just set, so the tap below still completes the
    // step.
    StepAt(0).SetTarget({});
    TapOn("Test/Button");
    TapOn("Test/Button");
    // Step2 never gets a target: 1 s of lead-in and 3 s of waiting put the error at about 4 s,
    // between 3.8 and 4.2.
    RunFor(3.8f);
    EXPECT_TRUE(IsShown(2));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    RunFor(0.4f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Target not set for this tutorial step")));
    ExpectGameIsFree();
}

TEST_F(InteractiveTutorialTest, FinishesEvenWhenItsNameIsNoFlag) {
    BuildTutorial(true, {OnButton});
    // The object's name serves as the flag to set. An unknown one is logged as an error but must
    // not keep the game locked.
    _tutorial->Owner().SetName("Misnamed");
    Start();
    TapOn("Test/Button");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such flag")));
    ExpectGameIsFree();
}

TEST_F(InteractiveTutorialTest, StoppedAtAnyMomentItGivesTheGameBackForGood) {
    BuildTutorial(true, {OnButton, ""});
    const struct {
        const char* moment;
        int step;
        float seconds;
    } cases[] = {{"between steps", 0, 0.5f}, {"on a step", 0, 1.5f}, {"waiting for a target", 1, 1.5f}};
    // All cases use the same tutorial, so a stop must also leave it fit to be started again.
    for (const auto& [moment, step, seconds] : cases) {
        SCOPED_TRACE(moment);
        Start();
        // The repeated pause and the index of -1 must not upset the release: a pause that saved
        // the scale of 0 would keep the game frozen.
        _tutorial->SetTimePaused(true);
        _tutorial->SetStepIndex(step);
        _tutorial->SetStepIndex(-1);
        RunFor(seconds);
        _tutorial->Owner().SetActive(false);

        // Once stopped, the tutorial must not be brought back to life by a late call to move on.
        _tutorial->GoToNextStep();
        TapOn("Test/Button");
        ExpectGameIsFree();
        EXPECT_FALSE(_tutorial->IsDone());
    }
}

TEST_F(InteractiveTutorialTest, APauseThatEndsDuringTheTutorialDoesNotComeBack) {
    BuildTutorial(true, {OnButton});
    UI().SetIsTimePaused(true);
    Start();
    // The outer pause ends first, so the tutorial may not restore the 0 it found at its start. The
    // game has to run at 1 afterwards.
    UI().SetIsTimePaused(false);

    TapOn("Test/Button");
    ExpectGameIsFree();
}

TEST_F(InteractiveTutorialTest, AStepWhoseTargetIsDestroyedIsPassedOver) {
    BuildTutorial(true, {OnToggle});
    Start();
    RunFor(1.5f);

    Destroy(OnScreen("Test/Toggle"));
    // Two frames are enough: a target lost during a step does not get the three seconds of
    // waiting.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Target not set for this tutorial step")));
    ExpectGameIsFree();
}

TEST_F(InteractiveTutorialTest, DestroyedMidwayItLeavesNoBlocker) {
    BuildTutorial(true, {""});
    // Counted with the Test object already in place. The tutorial sits one level deeper, so
    // destroying it leaves this number alone, and a forgotten blocker would raise it.
    const int childCount = UI().ScreenSpaceTransform()->ChildCount();
    Start();
    RunFor(1.5f);
    Destroy(_tutorial->Owner());
    Step(2);
    EXPECT_EQ(UI().ScreenSpaceTransform()->ChildCount(), childCount);
    // ExpectGameIsFree would reach through the destroyed tutorial, so time and input are checked
    // directly.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(UI().HUD()->PlayerInput()->Enabled());
}

}  // namespace
}  // namespace switchback
