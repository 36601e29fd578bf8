/*
 * Checks when trigger contacts are reported, using a box zone at the origin and a ball that starts
 * inside it. A recorder on the zone's object turns enter and exit callbacks into strings and
 * counts the stays. Tests change the scene, step the physics and take the strings, so each
 * expectation covers only what happened since the last take.
 */
#include "engine/assets/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters and exits share one list, so their relative order can be checked. Stays are only counted,
// because their number depends on how many steps run.
class ContactRecorder : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(_contacts, {}); }

    std::function<void(Collider&)> onEnter;
    int stayCount = 0;

protected:
    void OnTriggerEnter(Collider& other) override {
        // Recorded before the hook runs, so an entry remains even when the hook throws.
        _contacts.push_back("enter " + other.Name());
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stayCount; }
    void OnTriggerExit(Collider& other) override { _contacts.push_back("exit " + other.Name()); }

private:
    std::vector<std::string> _contacts;
};

class TriggerTest : public PhysicsFixture {
protected:
    // The zone reaches 2 units from its centre along each axis, so x = 1 lies within it and x = 9
    // well beyond.
    static constexpr Vector3 Inside{1, 0, 0};
    static constexpr Vector3 Outside{9, 0, 0};

    TriggerTest() { zone->SetIsTrigger(true); }

    std::vector<std::string> StepAndTake() {
        Step(2);
        return recorder->Take();
    }

    Ref<BoxCollider> zone = MakeBox({}, {4, 4, 4});
    // Members are initialised in the order of declaration, so the zone must stay above the
    // recorder that attaches to its object.
    Ref<ContactRecorder> recorder = zone->Owner().Attach<ContactRecorder>();
    Ref<SphereCollider> ball = MakeAt<SphereCollider>(Inside, "Ball");
};

TEST_F(TriggerTest, SpawningAndWarpingGiveContactsToBothSidesInThePhysicsStep) {
    const auto ballRecorder = ball->Owner().Attach<ContactRecorder>();
    // A disabled component still gets trigger callbacks: the last check of this test finds all
    // three of its contacts.
    ballRecorder->SetEnabled(false);
    EXPECT_THAT(recorder->Take(), IsEmpty());
    EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));

    // From x = 1 to x = -1 the ball ends inside again, which counts as staying and not as an exit
    // and a new enter.
    ball->GetTransform().SetPosition(-Inside);
    EXPECT_THAT(StepAndTake(), IsEmpty());
    EXPECT_GT(recorder->stayCount, 0);

    ball->GetTransform().SetPosition(Outside);
    recorder->stayCount = 0;
    EXPECT_THAT(StepAndTake(), ElementsAre("exit Ball"));
    EXPECT_EQ(recorder->stayCount, 0);

    // This time the zone goes to the ball, so the ball itself has not moved when the contact
    // begins.
    zone->GetTransform().SetPosition(Outside);
    EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));
    EXPECT_THAT(ballRecorder->Take(), ElementsAre("enter Box", "exit Box", "enter Box"));
}

TEST_F(TriggerTest, SwitchingOffGivesNoExitAndSwitchingOnANewEnter) {
    const auto body = ball->Owner().Attach<RigidBody>();
    body->SetIsKinematic(true);
    // Uses up the first enter, so that the loop starts with the pair already in contact.
    StepAndTake();

    const std::function<void(bool)> switches[] = {
        [&](bool isOn) { zone->SetEnabled(isOn); },
        [&](bool isOn) { ball->Owner().SetActive(isOn); },
        [&](bool isOn) { body->SetDetectCollisions(isOn); },
    };
    for (const auto& setOn : switches) {
        setOn(false);
        EXPECT_THAT(StepAndTake(), IsEmpty());
        setOn(true);
        EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));
        // No step runs between off and on, yet the pair is forgotten and enters anew.
        setOn(false);
        setOn(true);
        EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));
    }
    Destroy(ball->Owner());
    EXPECT_THAT(StepAndTake(), IsEmpty());
}

TEST_F(TriggerTest, WhatACallbackSwitchesOffOrDestroysGetsNoQueuedContacts) {
    const auto second = MakeAt<SphereCollider>(-Inside, "Second");
    const auto third = MakeAt<SphereCollider>(Vectors::Up, "Third");
    MakeAt<SphereCollider>(Vectors::Down, "Fourth");
    // All four enters fall due together. The ball's callback destroys Second and then throws,
    // which must not stop the rest of the queue. Third's callback disables the zone, so Fourth is
    // never reported.
    recorder->onEnter = [&](Collider& other) {
        if (&other == ball.Get()) {
            DestroyNow(second->Owner());
            throw Error("This ends one callback only.");
        }
        zone->SetEnabled(false);
    };
    EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball", "enter Third"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TriggerTest, APairNeedsATriggerAndLayersThatMeet) {
    // Two triggers in contact still give a single enter.
    ball->SetIsTrigger(true);
    EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));
    ball->SetIsTrigger(false);
    // The pair ends here because neither side is a trigger any more. Unlike disabling a collider,
    // this does report an exit.
    zone->SetIsTrigger(false);
    EXPECT_THAT(StepAndTake(), ElementsAre("exit Ball"));

    zone->SetIsTrigger(true);
    zone->Owner().SetLayer(Layers::Index("CharacterTrigger"));
    EXPECT_THAT(StepAndTake(), IsEmpty());
    ball->Owner().SetLayer(Layers::Index("CharacterPhysic.PassAll"));
    EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));
}

TEST_F(TriggerTest, AnIgnoredLayerGivesNoContactWhicheverOfTheTwoMoves) {
    ball->SetEnabled(false);
    FromJson(R"({"ignoredContacts": ["Default"]})", *ball);
    ball->SetEnabled(true);
    EXPECT_THAT(StepAndTake(), IsEmpty());
    // The ignored layers are listed on the ball, but they hold just as well when the zone is the
    // one that moves.
    zone->GetTransform().SetPosition(Inside);
    EXPECT_THAT(StepAndTake(), IsEmpty());

    zone->Owner().SetLayer(Layers::Index("Terrain.Water"));
    EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));
}

TEST_F(TriggerTest, AShapeFollowsItsParentsScaleDownToZero) {
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    zone->GetTransform().SetParent(parent);
    // With the ball at the zone's centre, the exit below can only come from the shape vanishing,
    // not from distance.
    ball->GetTransform().SetPosition({});
    StepAndTake();

    parent.SetLocalScale(Vectors::Zero);
    EXPECT_THAT(StepAndTake(), ElementsAre("exit Ball"));
    ball->GetTransform().SetPosition(Outside);
    // Five times the half size of 2 reaches to 10, which takes in the ball at x = 9.
    parent.SetLocalScale(Vector3(5));
    EXPECT_THAT(StepAndTake(), ElementsAre("enter Ball"));
}

TEST_F(TriggerTest, ScriptedSteppingHoldsContactsUntilAsked) {
    Physics::SetAutomatic(false);
    EXPECT_THAT(StepAndTake(), IsEmpty());
    // The callbacks have run by the time Simulate returns, so no frame is needed before taking
    // them.
    Physics::Simulate(Time::PhysicsStep);
    EXPECT_THAT(recorder->Take(), ElementsAre("enter Ball"));
}

}  // namespace
}  // namespace switchback
