/*
 * Pins down the order in which components are created, enabled, started, stepped, disabled and
 * destroyed, and what happens when a step interferes with that order. A Probe writes its steps
 * into a journal kept per engine, then runs a hook through which a test can destroy, disable or
 * load in the middle of a step. Tests act, take the journal and compare it line by line. Since
 * taking empties it, each comparison covers what happened since the one before.
 */
#include "engine/physics/box_collider.h"
#include "engine/scene/event.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    static std::vector<std::string> Take() { return std::exchange(PerEngine<Journal>().lines, {}); }

    std::vector<std::string> lines;
};

/// Writes each of its steps into the journal, then runs the hook given for that step.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> hooks;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider& /*other*/) override { Note("enter"); }

private:
    // The line goes in before the hook runs, so steps that the hook causes are listed after the
    // one that caused them. The name is that of the object, which several probes may share.
    void Note(const std::string& step) {
        PerEngine<Journal>().lines.push_back(Name() + ' ' + step);
        if (hooks.contains(step)) {
            hooks[step]();
        }
    }
};

class EarlyProbe : public Probe {
public:
    int StepOrder() const override { return -1; }
};

/// Looks at its owner's ancestors for as long as the engine promises that it may.
class Mourner : public Component {
public:
    // The full path is still there in the destructor, so a parent that is destroyed too must not
    // be freed or detached before its child's components.
    ~Mourner() override { EXPECT_EQ(Owner().Path(), "parent/child"); }

protected:
    void OnDestroy() override { EXPECT_TRUE(GetTransform().Parent()); }
};

class LifecycleTest : public EngineTest {
protected:
    // The step takes the probe past its creation, start and first frame, and their lines are
    // thrown away. Other probes in the scene are stepped as well, and their lines go too.
    Ref<Probe> MakeStarted(std::string name, const Ref<Transform>& parent = {}) {
        const Ref<Probe> probe = Make<Probe>(std::move(name), parent);
        Step();
        Journal::Take();
        return probe;
    }
};

// Under an inactive root not even creation happens. On activation each component is created and
// enabled before the next one's turn, with the lower step order first. The disabled probe is
// created but neither enabled nor started. In the next step all starts come before the first
// frame.
TEST_F(LifecycleTest, CreationWaitsForActivationAndFollowsTheStepOrder) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    root->SetActive(false);
    Make<Probe>("off", root->GetTransform())->SetEnabled(false);
    Make<Probe>("a", root->GetTransform());
    Make<EarlyProbe>("early", root->GetTransform());
    EXPECT_THAT(Journal::Take(), IsEmpty());

    root->SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("early create", "early enable", "off create", "a create", "a enable"));
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("early start", "a start", "early frame", "a frame"));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndHappensOnce) {
    const Ref<Probe> parent = MakeStarted("parent");
    const Ref<Probe> child = MakeStarted("child", parent->GetTransform());
    // Three requests that overlap must lead to one destruction. Until the step ends the objects
    // stay alive and still get their frame; then all are disabled, parents first, before the first
    // one is destroyed.
    Destroy(parent->Owner());
    Destroy(parent->Owner());
    Destroy(child);
    EXPECT_TRUE(child);

    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("parent frame", "child frame", "parent disable", "child disable",
                                             "parent destroy", "child destroy"));
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_THROW(child->Enabled(), MissingReferenceError);
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInsideAnyStep) {
    for (const char* step : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        const Ref<SceneObject> object = SceneObject::Create("a");
        // The object is inactive while the hook is set, since creation would otherwise be over
        // before the hook existed.
        object->SetActive(false);
        object->Attach<Probe>()->hooks[step] = [object] { DestroyNow(object); };
        object->SetActive(true);
        Step();
        // For the first four steps the object is gone by now and this passes null. For the last
        // two it destroys just the component, whose hook must then take the whole object along.
        DestroyNow(object ? object->Find<Probe>() : nullptr);
        Step();

        EXPECT_FALSE(object) << step;
        const auto lines = Journal::Take();
        EXPECT_EQ(std::ranges::count(lines, "a destroy"), 1) << step;
        // A probe destroyed during creation need not be enabled at all, but whatever was enabled
        // must also be disabled, and just once.
        EXPECT_EQ(std::ranges::count(lines, "a enable"), std::ranges::count(lines, "a disable")) << step;
    }
}

TEST_F(LifecycleTest, WhatIsBeingDestroyedMayTakeItsAncestorAlong) {
    for (const char* step : {"disable", "destroy"}) {
        const Ref<SceneObject> parent = SceneObject::Create("parent");
        const Ref<Probe> child = MakeStarted("child", parent->GetTransform());
        child->Owner().Attach<Mourner>();
        // The child is already on its way out when its hook destroys the parent, which reaches the
        // child a second time. Its steps must still appear once each, and the Mourner checks that
        // the parent lasts long enough.
        child->hooks[step] = [parent] { DestroyNow(parent); };

        DestroyNow(child->Owner());
        Step();
        EXPECT_THAT(Journal::Take(), ElementsAre("child disable", "child destroy"));
        EXPECT_THAT(Scene::Roots(), IsEmpty());
    }
}

TEST_F(LifecycleTest, OfTwoNestedSceneLoadsTheLaterOneHolds) {
    Content::Provide("first.json", R"({"objects": [{"name": "First"}]})");
    Content::Provide("second.json", R"({"objects": [{"name": "Second"}]})");
    // Loading the first scene destroys this probe, so the second load begins while the first is
    // still under way. Only the objects of the second may remain.
    MakeStarted("a")->hooks["destroy"] = [] { Scene::Load("second"); };
    Scene::Load("first");
    EXPECT_THAT(Scene::Roots(), ElementsAre(Scene::FindObject("Second")));
}

TEST_F(LifecycleTest, AFrameCannotBeSteppedFromInsideAFrame) {
    const Ref<Probe> probe = MakeStarted("a");
    probe->hooks["frame"] = [&] {
        // The hook goes on after destroying its own probe, so the probe, which owns the hook, must
        // not be freed until the step has returned.
        DestroyNow(probe);
        Step();
    };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inside a frame")));
}

TEST_F(LifecycleTest, AContactReachesTheRestWhenAStepDestroysComponents) {
    const Ref<Probe> first = MakeStarted("a");
    // Taken while the first probe is alive, as reaching the object through it would throw once it
    // is destroyed. Only components go in this test, so the object itself stays.
    SceneObject& object = first->Owner();
    const Ref<Probe> second = object.Attach<Probe>();
    second->hooks["enter"] = [&] {
        DestroyNow(first);
        DestroyNow(second);
    };
    // Three probes now share the object. The second removes itself and the first while the contact
    // is being handed round, and this third one must still hear of it.
    object.Attach<Probe>();

    object.DeliverTrigger(TriggerContact::Enter, *Make<BoxCollider>());
    EXPECT_EQ(std::ranges::count(Journal::Take(), "a enter"), 3);
}

TEST_F(LifecycleTest, DisablingInsideEnableIsDeliveredInOrder) {
    const Ref<Probe> probe = MakeStarted("a");
    probe->SetEnabled(false);
    // The nested call must be noted after the enable it came from, and the step that follows must
    // not bring a frame for the disabled probe.
    probe->hooks["enable"] = [&] { probe->SetEnabled(false); };
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("a disable", "a enable", "a disable"));

    probe->hooks.clear();
    probe->SetEnabled(true);
    probe->SetEnabled(false);
    // Each switch is delivered on the spot and none cancels another out. There is no second start,
    // because the probe was started before.
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("a enable", "a disable", "a enable", "a frame"));
}

TEST_F(LifecycleTest, AThrowingStepEndsOnlyItself) {
    // Using an empty reference throws inside the frame of the first probe. The error is logged,
    // and the second probe still gets its frame in the same step.
    MakeStarted("a")->hooks["frame"] = [] { Ref<Probe>()->Enabled(); };
    Make<Probe>("b");
    Step();
    EXPECT_THAT(Journal::Take(), testing::Contains("b frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference to a Probe")));
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoadAndNothingSurvivesARestart) {
    Content::Provide("empty.json", R"({"objects": [{"name": "New"}]})");
    const Ref<Probe> kept = MakeStarted("kept");
    const Ref<Probe> lost = MakeStarted("lost");
    Scene::KeepAcrossLoads(kept->Owner());
    Scene::Load("empty");
    EXPECT_TRUE(kept && !lost && Scene::FindObject("New"));

    // The changed scale must go back to 1 with the restart. The journal belongs to the engine, so
    // the new one begins empty, and the old reference reads as destroyed.
    Time::SetScale(0);
    Restart();
    EXPECT_FALSE(kept);
    EXPECT_THAT(Scene::Roots(), IsEmpty());
    EXPECT_THAT(Journal::Take(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
}

// The first handler removes both handlers of its owner, adds a new one, destroys the other owner
// and throws. The raise under way still calls the removed third handler, giving 10, but skips the
// dead owner and the newcomer. The second raise finds only the newcomer, which adds 0.
TEST_F(LifecycleTest, EventsCallASnapshotAndForgetDeadOwners) {
    const Ref<Probe> first = Make<Probe>();
    const Ref<Probe> doomed = Make<Probe>();
    Event<int> event;
    std::vector<int> heard;
    event.Subscribe(first, [&](int value) {
        heard.push_back(value);
        event.Unsubscribe(first);
        event.Subscribe(first, [&] { heard.push_back(0); });
        DestroyNow(doomed);
        throw Error("broken");
    });
    event.Subscribe(doomed, [&] { heard.push_back(-1); });
    event.Subscribe(first, [&](int value) { heard.push_back(value * 10); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, 10, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: broken"));
}

}  // namespace
}  // namespace switchback
