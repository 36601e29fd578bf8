/*
 * Tests the animator on a small figure whose poses are plain x positions, so that a limb's
 * position tells which clips play and with what weight. The fixture provides clips and a
 * controller as content and builds the figure from them. Tests then set parameters or play states,
 * step frames, and read limb positions, state queries or the diary. The expected numbers rest on
 * frames of 1/60 s.
 */
#include "engine/animator/animator.h"

#include "engine/animator/clip_player.h"
#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_renderer.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down what the animator on its object reports.
struct Diary : Component {
    // Clips call these by name: the held poses raise "Step" as an event, and the nudge clip drives
    // "SetGlow" as a track.
    void Operations(OperationVisitor& operation) override {
        operation("Step", [this] { ++steps; });
        operation("SetGlow", this, &Diary::SetGlow);
    }
    void SetGlow(float value) { glow = value; }

    std::vector<std::string> entries;
    int steps = 0;
    float glow = 0;
};

// Takes its label from its entry in the controller and adds the layer index, so entering Wave on
// the Action layer reads "enter wave 1".
struct Reporter : StateBehaviour {
    void Fields(FieldVisitor& field) override { field("label", label); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) override {
        animator.Owner().Find<Diary>()->entries.push_back(fmt::format("enter {} {}", label, layer));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) override {
        animator.Owner().Find<Diary>()->entries.push_back(fmt::format("exit {} {}", label, layer));
    }

    std::string label;
};

// Destroys the object from inside the callback. The state Vanish lists two of these, so the second
// is due when the object is already gone.
struct Destroyer : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) override {
        DestroyNow(animator.Owner());
    }
};

void RegisterTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    types.Add<Diary>("Diary");
    types.Add<Reporter>("Reporter");
    types.Add<Destroyer>("Destroyer");
}

constexpr int Gait = NameHash("Gait");
constexpr int Pace = NameHash("Pace");
constexpr int IsMoving = NameHash("IsMoving");
constexpr int Wave = NameHash("Wave");
constexpr int Idle = NameHash("Idle");
constexpr int Move = NameHash("Move");
// Indices follow the order of the layers in the controller below, with Base at 0; reordering them
// there breaks these.
constexpr int ActionLayer = 1;
constexpr int ArmLayer = 2;
constexpr int NudgeLayer = 3;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() : EngineTest(RegisterTypes) {
        ProvideHeldPose("idle", 0, 1);
        ProvideHeldPose("walk", 2, 1);
        ProvideHeldPose("run", 4, 0.5f);
        ProvideHeldPose("wave", 10, 2);
        // The tracks start at x 5 and yaw 30 rather than at zero, which shows that an additive
        // layer adds the change since the first key and not the value itself. No child is called
        // "Missing", and the clip has to play regardless.
        Content::Provide("nudge.json", R"({"tracks": [
            {"object": "Leg", "property": "Position", "keys": [[0, [5, 0, 0]], [1, [6, 0, 0]]]},
            {"object": "Leg", "property": "Rotation", "keys": [[0, [0, 30, 0]], [1, [0, 90, 0]]]},
            {"object": "Missing", "property": "Scale", "keys": [[0, 1]]},
            {"call": "SetGlow", "keys": [[0, 0], [1, 8]]}]})");
        // Base fades between Idle and Move in 0.5 s. Action starts in the empty None, Arm repeats
        // Action's states for the shoulder and what hangs below it, and Nudge adds to the result.
        // These three start at weight 0, so a test raises just the layers it looks at.
        Content::Provide("figure.json", R"({
            "clips": {"Idle": "idle", "Walk": "walk", "Run": "run", "Wave": "wave", "Nudge": "nudge"},
            "parameters": {"Gait": 0, "Pace": 1, "IsMoving": false, "Wave": "trigger"},
            "layers": {
                "Base": {"states": {
                    "Idle": {"motion": "Idle", "transitions": [{"to": "Move", "when": {"IsMoving": true}, "fade": 0.5}]},
                    "Move": {"motion": {"by": "Gait", "blend": [[0, "Walk"], [1, "Run"]]}, "speedBy": "Pace",
                             "transitions": [{"to": "Idle", "when": {"IsMoving": false}, "fade": 0.5}]}}},
                "Action": {"weight": 0, "fromAnyState": [{"to": "Wave", "when": {"Wave": true}}], "states": {
                    "None": {},
                    "Wave": {"motion": "Wave", "tag": "Greeting", "behaviours": [{"type": "Reporter", "label": "wave"}],
                             "transitions": [{"to": "None", "exitTime": 0.5, "fade": 0.25}]},
                    "Vanish": {"behaviours": [{"type": "Destroyer"}, {"type": "Destroyer"}]}}},
                "Arm": {"follows": "Action", "mask": ["Shoulder"], "weight": 0},
                "Nudge": {"additive": true, "weight": 0, "states": {"Nudge": {"motion": "Nudge"}}}}})");
        _figure = Build(R"({"Animator": {"controller": "figure"}, "ClipPlayer": {}, "Diary": {},
                            "children": [{"name": "Leg"}, {"name": "Shoulder", "children": [{"name": "Arm"}]}]})");
        _animator = _figure->Find<Animator>();
        _diary = _figure->Find<Diary>();
    }

    /// A looping clip that holds arm and leg at one x and steps once.
    static void ProvideHeldPose(const std::string& name, float x, float seconds) {
        // The leg's second key repeats the first x and serves to set the clip's length. The event
        // at 0.2 s lies inside even the shortest clip, run, with 0.5 s.
        Content::Provide(name + ".json",
                         fmt::format(R"({{"loops": true, "events": [{{"time": 0.2, "call": "Step"}}], "tracks": [
            {{"object": "Leg", "property": "Position", "keys": [[0, [{0}, 0, 0]], [{1}, [{0}, 0, 0]]]}},
            {{"object": "Arm", "property": "Position", "keys": [[0, [{0}, 0, 0]]]}}]}})",
                                     x, seconds));
    }

    float LegX() const { return _figure->FindChild("Leg")->GetTransform().LocalPosition().x; }
    float ArmX() const { return _figure->FindChild("Shoulder/Arm")->GetTransform().LocalPosition().x; }

    Ref<SceneObject> _figure;
    Ref<Animator> _animator;
    Ref<Diary> _diary;
};

TEST(NameHashTest, IsTheStandardChecksum) {
    // The well-known CRC-32 check value. Its top bit is set, hence the cast to a signed int.
    EXPECT_EQ(NameHash("123456789"), static_cast<int>(0xCBF43926u));
}

TEST_F(AnimatorTest, FadesOnAConditionAndTurnsBackWithoutAJump) {
    _animator->SetBool(IsMoving, true);
    // 15 frames are 0.25 s, half the fade, so the leg is midway between 0 for Idle and 2 for
    // walking. The state being left stays the current one until the fade ends.
    Step(15);
    EXPECT_NEAR(LegX(), 1, 1e-3f);
    EXPECT_EQ(_animator->CurrentState().name, Idle);
    EXPECT_EQ(_animator->NextState().value().name, Move);

    _animator->SetBool(IsMoving, false);
    // The way back starts from the pose shown, x 1. One frame of a 0.5 s fade moves it by about
    // 0.033, within the tolerance, and the 31 frames after that outlast the fade.
    Step();
    EXPECT_NEAR(LegX(), 1, 0.05f);
    Step(31);
    EXPECT_EQ(LegX(), 0);
    EXPECT_FALSE(_animator->NextState());
}

TEST_F(AnimatorTest, BlendedGaitsPlayInStepAndRaiseEachEventOnce) {
    _animator->SetBool(IsMoving, true);
    _animator->SetFloat(Gait, 0.4f);
    _animator->SetFloat(Pace, 2);
    _animator->Play(Move);
    // At Gait 0.4 the lengths blend to 0.6 * 1 + 0.4 * 0.5 = 0.8 s, which Pace 2 halves.
    EXPECT_FLOAT_EQ(_animator->CurrentState().length, 0.4f);
    EXPECT_EQ(_animator->CurrentState().speedMultiplier, 2);
    RunFor(2);
    // 0.6 * 2 + 0.4 * 4 = 2.8. Two seconds hold five loops of 0.4 s, and each loop steps once
    // although both blended clips carry the event.
    EXPECT_NEAR(LegX(), 2.8f, 1e-3f);
    EXPECT_EQ(_diary->steps, 5);
}

TEST_F(AnimatorTest, ALayerWithoutWeightStillRunsAndCallsBack) {
    _animator->SetTrigger(Wave);
    Step();
    // Taking the transition uses up the trigger.
    EXPECT_FALSE(_animator->GetBool(Wave));
    EXPECT_EQ(_animator->CurrentState(ActionLayer).tag, NameHash("Greeting"));
    EXPECT_EQ(ArmX(), 0);
    // Wave lasts 2 s, so its exit time of 0.5 falls at 1 s and the fade ends at 1.25 s. The exit
    // is reported at the end of the fade: not yet after 1.1 s, but after 1.3 s.
    RunFor(1.1f);
    EXPECT_THAT(_diary->entries, ElementsAre("enter wave 1"));
    RunFor(0.2f);
    EXPECT_THAT(_diary->entries, ElementsAre("enter wave 1", "exit wave 1"));
}

TEST_F(AnimatorTest, LayersMaskFollowAndAdd) {
    _animator->SetBool(IsMoving, true);
    _animator->Play(Move);
    _animator->SetLayerWeight(ArmLayer, 0.5f);
    Step();
    EXPECT_EQ(ArmX(), 2) << "an empty state shows the layers below";

    _animator->Play(Wave, ActionLayer);
    _animator->SetLayerWeight(NudgeLayer, 1);
    // With the step above this makes 0.5 s. The arm is halfway from walking at 2 to waving at 10.
    // The leg lies outside the mask and gets just the nudge, 2 + (5.5 - 5), with yaw 60 - 30.
    Step(29);
    EXPECT_NEAR(ArmX(), 6, 1e-3f);
    EXPECT_NEAR(LegX(), 2.5f, 1e-3f);
    EXPECT_NEAR(_figure->FindChild("Leg")->GetTransform().LocalEulerAngles().y, 30, 0.01f);
    EXPECT_NEAR(_diary->glow, 4, 1e-3f);
}

TEST_F(AnimatorTest, AFullLayerSilencesTheEventsBelowIt) {
    _animator->SetLayerWeight(ActionLayer, 1);
    _animator->Play(Wave);
    RunFor(0.5f);
    // Idle on Base passes its own event at 0.2 s in the same time, so a count of 2 would mean it
    // was heard too.
    EXPECT_EQ(_diary->steps, 1);
}

TEST_F(AnimatorTest, AnOverrideSwapsClipsAndKeepsTheState) {
    Content::Provide("hasty.json", R"({"overrides": "figure", "clips": {"Walk": "run"}})");
    _animator->SetBool(IsMoving, true);
    RunFor(1);
    _animator->SetController(LoadResource<AnimatorController>("hasty"));
    Step();
    // Walk now plays the run clip at x 4. Falling back to Idle would give 0.
    EXPECT_EQ(LegX(), 4);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRestarts) {
    _animator->SetBool(IsMoving, true);
    _animator->Play(Move, 0, 0.25f);
    _animator->SetEnabled(false);
    Step(10);
    _animator->SetEnabled(true);
    EXPECT_EQ(_animator->CurrentState().normalizedTime, 0.25f);

    // Keeping comes first, since the other case resets state and parameters and would leave
    // nothing to keep.
    for (const bool keepsState : {true, false}) {
        _animator->SetKeepsState(keepsState);
        _figure->SetActive(false);
        _figure->SetActive(true);
        EXPECT_EQ(_animator->CurrentState().name, keepsState ? Move : Idle);
        EXPECT_EQ(_animator->GetBool(IsMoving), keepsState);
    }
}

TEST_F(AnimatorTest, FollowsItsUpdateModeAndSpeed) {
    // Idle's clip lasts 1 s, so after 60 frames at speed 3 the normalized time is 3 times the
    // scale that the mode heeds. It counts past 1 instead of wrapping.
    const std::tuple<AnimatorUpdateMode, float, float> cases[] = {{AnimatorUpdateMode::Normal, 0, 0},
                                                                  {AnimatorUpdateMode::UnscaledTime, 0, 3},
                                                                  {AnimatorUpdateMode::Physics, 0.5f, 1.5f}};
    _animator->SetSpeed(3);
    for (const auto& [mode, timeScale, expected] : cases) {
        _animator->SetUpdateMode(mode);
        _animator->Restart();
        Time::SetScale(timeScale);
        Step(60);
        EXPECT_NEAR(_animator->CurrentState().normalizedTime, expected, 0.07f);
    }
}

TEST_F(AnimatorTest, ACallbackMayDestroyItsAnimator) {
    _animator->CrossFade(NameHash("Vanish"), 0.1f);
    // The state is entered within CrossFade itself, before a frame passes. The step afterwards
    // shows that the next frame copes with the loss.
    EXPECT_FALSE(_figure);
    Step();
}

TEST_F(AnimatorTest, ClipPlayerFadesInOverTheAnimatorUntilStopped) {
    ClipPlayer& player = *_figure->Find<ClipPlayer>();
    player.AddClip(LoadResource<AnimationClip>("wave"), "greet");
    player.CrossFade("greet", 1);
    Step(30);
    // Halfway through the 1 s fade, the wave at 10 has half its weight over Idle at 0.
    EXPECT_NEAR(LegX(), 5, 1e-3f);
    player.Stop();
    Step();
    EXPECT_EQ(LegX(), 0);
    EXPECT_THROW(player.CrossFade("unknown", 0), KeyNotFoundError);
}

TEST_F(AnimatorTest, AClipDrivesABlendShape) {
    // Used as positions and as the shapes' data alike, since the test reads nothing but weights.
    const std::vector<Vector3> corners = {Vectors::Zero, Vectors::Up, Vectors::Right};
    const Ref<SkinnedRenderer> skin = _figure->FindChild("Leg")->Attach<SkinnedRenderer>();
    skin->SetMesh(std::make_shared<Mesh>(
        MeshData{.positions = corners, .indices = {0, 1, 2}, .blendShapes = {{"Thin", corners}, {"Wide", corners}}}));
    Content::Provide("swell.json", R"({"tracks": [
        {"object": "Leg", "property": "BlendShape", "blendShape": 1, "keys": [[0, 0], [1, 100]]}]})");
    ClipPlayer& player = *_figure->Find<ClipPlayer>();
    player.AddClip(AnimationClip::Load("swell"), "Swell");
    player.CrossFade("Swell", 0);
    Step(30);
    EXPECT_EQ(skin->BlendShapeWeight(0), 0);
    // The track names shape 1 and runs from 0 to 100 in 1 s, so half a second gives 50 and shape 0
    // stays untouched.
    EXPECT_NEAR(skin->BlendShapeWeight(1), 50, 0.1f);
}

TEST_F(AnimatorTest, BrokenControllersNameTheFault) {
    // Each entry is the body of a single layer called Base, paired with words the error must
    // contain. The last one follows its own name, which is no earlier layer.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"states": {}})", "needs a state"},
        {R"({"states": {"A": {"motion": "Hop"}}})", "no clip 'Hop'"},
        {R"({"states": {"A": {"moton": "Hop"}}})", "moton"},
        {R"({"states": {"A": {"transitions": [{"to": "B", "exitTime": 1}]}}})", "no state 'B'"},
        {R"({"states": {"A": {"transitions": [{"to": "A"}]}}})", "needs a condition"},
        {R"({"states": {"A": {"transitions": [{"to": "A", "when": {"X": true}}]}}})", "no parameter 'X'"},
        {R"({"follows": "Base"})", "no earlier layer"},
    };
    int count = 0;
    for (const auto& [layer, complaint] : cases) {
        // A path of its own for each case lets the check on the message tell which controller it
        // names.
        const std::string path = fmt::format("broken{}", ++count);
        Content::Provide(path + ".json", R"({"clips": {}, "layers": {"Base": )" + layer + "}}");
        EXPECT_THAT([&] { AnimatorController::Load(path); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace switchback
