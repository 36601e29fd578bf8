/*
 * Tests the small components round the animator: visibility triggers, rig poses, state behaviours,
 * material fades, animation events and constant rotation. Most tests build a scene object from
 * JSON, let frames pass and read the outcome. Where calls matter, a listener component on the same
 * object collects them in order, so one list shows how many arrived, in which order and with what
 * value.
 */
#include "engine/animator/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/render/material.h"
#include "engine/widgets/graphics/image.h"
#include "navigation/animation/animation_event_utils.h"
#include "navigation/animation/material_property_animator.h"
#include "navigation/animation/navigation_types.h"
#include "navigation/animation/rig_pose.h"
#include "navigation/animation/visibility_trigger.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;

// Takes calls by two routes, the named operation "Hear" and the visibility interface, and stores
// both in one list. Visibility is stored as 1 or 0.
struct Listener : Component, IVisibilityTriggerHandler {
    void Operations(OperationVisitor& operation) override { operation("Hear", this, &Listener::Hear); }
    void Hear(int number) { heard.push_back(number); }
    void OnVisibilityChanged(bool visible) override { Hear(visible ? 1 : 0); }

    std::vector<int> heard;
};

void RegisterTypes(TypeRegistry& types) {
    RegisterTypesUpToNavigation(types);
    // Must run before anything is built, since the JSON refers to the component by this name.
    types.Add<Listener>("Listener");
}

class AnimationUtilitiesTest : public EngineTest {
protected:
    AnimationUtilitiesTest() : EngineTest(RegisterTypes) {}

    /// An animator that enters a state with this behaviour after half a second.
    Ref<Animator> BuildAnimator(const std::string& name, const std::string& behaviour) {
        Content::Provide(name + ".json", R"({"clips": {}, "layers": {"Base": {"states": {
            "First": {"transitions": [{"to": "Second", "exitTime": 0.5}]},
            "Second": {"behaviours": [)" + behaviour +
                                             "]}}}}}");
        // The animator runs on unscaled time, so its states go on changing in a test that sets the
        // time scale to 0.
        return Build(R"({"Animator": {"updateMode": "UnscaledTime", "controller": ")" + name + "\"}}")
            ->Find<Animator>();
    }
};

TEST_F(AnimationUtilitiesTest, VisibilityReachesAHandlerOncePerListing) {
    // The listener is listed twice, once through the root and once by name, so each change reaches
    // it twice.
    const auto thing = Build(R"({"MeshRenderer": {"mesh": "primitive:cube"}, "Listener": {},
                                 "AutoInitializeVisibilityTrigger": {"_root": ".", "_targets": [".:Listener"]}})");
    EXPECT_THAT(thing->Find<Listener>()->heard, ElementsAre(0, 0));
    Build(R"({"position": [0, 0, -5], "Camera": {}})");
    Step(3);
    // The camera brings the cube into view, which adds one pair of calls. The exact match also
    // shows that the later frames, with nothing changed, add no more.
    EXPECT_THAT(thing->Find<Listener>()->heard, ElementsAre(0, 0, 1, 1));
}

TEST_F(AnimationUtilitiesTest, ARigPoseCarriesOverByName) {
    const auto source = Build(R"({"scale": 2, "children": [
        {"name": "Arm", "position": [1, 0, 0], "children": [{"name": "Hand", "rotation": 90}]},
        {"name": "Leg", "position": [2, 0, 0], "active": false, "children": [{"name": "Foot"}]}, {"name": "Tail"}]})");
    // The children are in another order and Tail is absent, so matching by index would put poses
    // on the wrong bones.
    const auto copy = Build(R"({"children": [{"name": "Leg"}, {"name": "Arm", "children": [{"name": "Hand"}]}]})");
    RigPose pose;
    // Applying before anything is fetched and fetching from null each log one error. The null
    // comes after the good fetch and must not wipe the pose.
    pose.Apply(copy->GetTransform());
    pose.Fetch(source->GetTransform());
    pose.Fetch(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("No rig data", "Root transform is null."));
    // The root, Arm, Hand and Tail. Leg is inactive, so it is left out together with Foot below
    // it.
    EXPECT_EQ(pose.Transforms().size(), 4u);

    pose.Apply(copy->GetTransform());
    // Hand sits right on Arm, which is 1 unit out under a root scaled by 2, hence 2.
    EXPECT_EQ(copy->FindChild("Arm/Hand")->GetTransform().Position(), Vector3(2, 0, 0));
    EXPECT_NEAR(copy->FindChild("Arm/Hand")->GetTransform().EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(copy->FindChild("Leg")->GetTransform().Position(), Vectors::Zero);
}

TEST_F(AnimationUtilitiesTest, StatesSwitchTheAnimatorOrItsObjectOff) {
    // With scaled time stopped, the one-second pause can end only if it is counted in real time.
    Time::SetScale(0);
    const auto forGood = BuildAnimator("a", R"({"type": "SetDisableStateMachine"})");
    const auto forASecond = BuildAnimator("b", R"({"type": "SetDisableStateMachine", "_durationMinMax": {"_min": 1}})");
    const auto vanishing = BuildAnimator("c", R"({"type": "SetInactiveStateMachine"})");
    // The second state begins at about 0.5, so by now all three are off. The pause of 1 second
    // ends at about 1.5, before the next checks at 2.
    RunFor(1);
    EXPECT_FALSE(forASecond->Enabled());
    EXPECT_FALSE(vanishing->Owner().IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(forGood->Enabled());
    EXPECT_TRUE(forASecond->Enabled());
    // The animator carries on in the state where it was switched off and doesn't begin again at
    // the first.
    EXPECT_EQ(forASecond->CurrentState().name, NameHash("Second"));
}

TEST_F(AnimationUtilitiesTest, AMaterialPropertyFadesOnTheImagesOwnCopy) {
    const auto thing = Build(R"({"rect": [10, 10], "Image": {},
                                 "MaterialPropertyAnimator": {"_propertyName": "_Glow", "_fadeSpeed": 2}})");
    MaterialPropertyAnimator& fader = *thing->Find<MaterialPropertyAnimator>();
    const Material& material = *thing->Find<Image>()->GetMaterial();
    EXPECT_FALSE(fader.Enabled());
    fader.FadeFloat(1);
    // 15 frames of 1/60 second at a speed of 2 make 0.5. The fade needs 30 frames in all, and the
    // 31st leaves room for the component to switch itself off.
    Step(15);
    EXPECT_NEAR(material.GetFloat("_Glow"), 0.5f, 1e-4f);
    Step(16);
    EXPECT_EQ(material.GetFloat("_Glow"), 1);
    EXPECT_FALSE(fader.Enabled());
    // The shared material has to stay at 0, or each widget that uses it would glow too.
    EXPECT_EQ(LoadResource<Material>("materials/widget")->GetFloat("_Glow"), 0);
}

TEST_F(AnimationUtilitiesTest, EventsGetTheGlobalOrTheirOwnData) {
    const std::string own = R"({"UseDifferentData": true, "Data": 1, "Event": {"call": "Hear"}})";
    const std::string plain = R"({"Data": 2, "Event": {"call": "Hear"}})";
    // A lone event gets the global 9 in both cases, whatever its own flag or the switch says. With
    // two, the flagged event keeps its own 1, while the plain one gets 9 or its own 2 depending on
    // the switch.
    const std::tuple<bool, std::string, std::vector<int>> cases[] = {
        {true, own, {9}}, {false, plain, {9}}, {true, own + "," + plain, {1, 9}}, {false, own + "," + plain, {1, 2}}};
    for (const auto& [usesGlobal, tuples, expected] : cases) {
        const auto thing = Build(fmt::format(R"({{"Listener": {{}}, "AnimationEventUtils":
            {{"_globalIntData": 9, "_useGlobalIntData": {}, "_intEvents": [{}]}}}})",
                                             usesGlobal, tuples));
        thing->Find<AnimationEventUtils>()->InvokeAllIntEvents();
        // Index 2 is past the end of both the one-event and the two-event lists, so it must log
        // one error and call nothing.
        thing->Find<AnimationEventUtils>()->InvokeIntEventAt(2);
        EXPECT_EQ(thing->Find<Listener>()->heard, expected);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST_F(AnimationUtilitiesTest, AClipRaisesABoundEventAtItsVeryEnd) {
    // The 1 is an index into the bound events, counted from 0, so it picks the second one, which
    // passes 6.
    Content::Provide("chime.json", R"({"events": [{"time": 0.5, "call": "InvokeEventAt", "with": 1}]})");
    Content::Provide("clock.json",
                     R"({"clips": {"Chime": "chime"}, "layers": {"Base": {"states": {"A": {"motion": "Chime"}}}}})");
    const auto thing = Build(R"({"Listener": {}, "Animator": {"controller": "clock"},
        "AnimationEventUtils": {"_events": [{"call": "Hear", "with": 5}, {"call": "Hear", "with": 6}]}})");
    RunFor(2);
    EXPECT_THAT(thing->Find<Listener>()->heard, ElementsAre(6));
}

TEST_F(AnimationUtilitiesTest, AutoRotateSpinsAboutItsOwnAxis) {
    const auto wheel = Build(R"({"rotation": 90, "AutoRotate": {"RotationSpeed": [90, 0, 0]}})");
    Step(60);
    // One second at 90 degrees per second is a quarter turn. About the wheel's own x axis that
    // brings its up to its forward, which the yaw of 90 has pointed to the right. About the
    // world's x axis it would point along z instead.
    EXPECT_LT(Distance(wheel->GetTransform().Up(), Vectors::Right), 1e-3f);
}

}  // namespace
}  // namespace switchback
