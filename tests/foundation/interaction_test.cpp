/*
 * Plays out meetings between one interactor at the origin and stations whose triggers reach it,
 * and compares the begin and end hooks that fire. A station's hooks ask the fixture whether to
 * refuse and append to its list of calls, which TakeCalls steps the engine for and then empties.
 * Tests steer events by moving, disabling or destroying either side, or by changing the set of
 * refusing names and notifying the station. The order of adding matters, since whoever is met
 * first becomes current.
 */
#include "foundation/foundation_test.h"
#include "foundation/interaction/delegate_interactable.h"
#include "foundation/interaction/simple_interactor.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outranks a plain station, so it can win over a nearer one.
class Urgent : public DelegateInteractable {
public:
    int Priority() const override { return 1; }
};

class InteractionTest : public FoundationTest {
protected:
    /// Its hooks note "+name" and "-name".
    template <class T = DelegateInteractable>
    Ref<T> AddStation(const std::string& name, Vector3 position = {}) {
        const auto object = Build(R"({"SphereCollider": {"isTrigger": true, "radius": 5}})", {.position = position});
        const Ref<T> station = object->Attach<T>();
        // The hooks are, in order: may it begin, it begins, it ends. The set is looked up at each
        // question, so a test can change the answer later, but the station has to be notified
        // before it asks again.
        station->Set([this, name](auto&, auto&) { return !refusing.contains(name); },
                     [this, name](auto&, auto&) { calls.push_back("+" + name); },
                     [this, name](auto&, auto&) {
                         // Noted before onEnd runs, so that whatever onEnd sets off appears after
                         // it in the list.
                         calls.push_back("-" + name);
                         onEnd();
                     });
        // Lets the contact register before the next station is added, which fixes who comes first.
        Step(2);
        return station;
    }

    std::vector<std::string> TakeCalls() {
        // Emptying the list means each expectation sees just the calls since the previous one.
        Step(2);
        return std::exchange(calls, {});
    }

    // The hooks write to members of this fixture, which are destroyed before its base part. The
    // user goes while they still exist.
    void TearDown() override { DestroyNow(user); }

    std::vector<std::string> calls;
    std::set<std::string> refusing;
    std::function<void()> onEnd = [] {};
    Ref<SimpleInteractor> user = Build(R"({"SphereCollider": {}, "SimpleInteractor": {}})")->Find<SimpleInteractor>();
};

TEST_F(InteractionTest, TheFirstStaysCurrentAndThenTheNearestAheadFollows) {
    const auto first = AddStation("first", {4, 0, 0});
    AddStation("behind", {0, 0, -1});
    AddStation("ahead", {0, 0, 2});
    EXPECT_THAT(TakeCalls(), ElementsAre("+first"));

    // Out of reach, "first" gives way to "ahead" at distance 2, although "behind" is nearer at
    // distance 1.
    first->GetTransform().SetPosition({50, 0, 0});
    EXPECT_THAT(TakeCalls(), ElementsAre("-first", "+ahead"));

    // Priority displaces a current station at once, even from distance 3 against 2.
    AddStation<Urgent>("urgent", {3, 0, 0});
    EXPECT_THAT(TakeCalls(), ElementsAre("-ahead", "+urgent"));
}

TEST_F(InteractionTest, SwitchingEitherSideOffEndsItAndOnBeginsItAgain) {
    const auto station = AddStation("a");
    const std::vector<std::function<void(bool)>> switches{[&](bool isOn) { station->SetEnabled(isOn); },
                                                          [&](bool isOn) { user->Owner().SetActive(isOn); },
                                                          [&](bool isOn) { user->SetDisableInteractions(!isOn); }};
    for (const auto& setOn : switches) {
        // The first pass owes its "+a" to AddStation, later ones to the setOn(true) that closed
        // the pass before.
        EXPECT_THAT(TakeCalls(), ElementsAre("+a"));
        setOn(false);
        // Switching off again must not end the interaction a second time.
        setOn(false);
        EXPECT_THAT(TakeCalls(), ElementsAre("-a"));
        setOn(true);
    }
}

TEST_F(InteractionTest, WhoeverWasRefusedOnEnteringNeedsARestart) {
    refusing = {"a"};
    const auto station = AddStation("a");
    refusing.clear();
    // A refusal on entering is not remembered, so the notice alone begins nothing; a restart asks
    // again. An interaction that was under way and then refused does resume on notice, as the
    // second half shows.
    station->NotifyCanInteractChanged();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    station->RestartInteractions();
    EXPECT_THAT(TakeCalls(), ElementsAre("+a"));

    refusing = {"a"};
    station->NotifyCanInteractChanged();
    refusing.clear();
    station->NotifyCanInteractChanged();
    EXPECT_THAT(TakeCalls(), ElementsAre("-a", "+a"));
}

TEST_F(InteractionTest, NeverCallsAnInteractorThatLeftWhileItWasRefused) {
    const auto station = AddStation("a");
    refusing = {"a"};
    station->NotifyCanInteractChanged();
    // Leaving during the refusal must make the station forget the user, or lifting the refusal
    // would begin an interaction with someone absent.
    user->Owner().SetActive(false);
    refusing.clear();
    station->NotifyCanInteractChanged();
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "-a"));

    user->Owner().SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("+a"));
}

TEST_F(InteractionTest, AnEndHookMayRemoveTheSuccessor) {
    const auto a = AddStation("a");
    const auto b = AddStation("b");
    AddStation("c", {0, 0, -3});
    onEnd = [b] { DestroyNow(b); };

    // Ending "a" destroys "b" from inside the end hook, so a successor picked before that hook ran
    // would already be gone. "c" is left.
    a->SetEnabled(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "-a", "+c"));
}

TEST_F(InteractionTest, AHookMayDestroyAnotherInteractorWhileAllAreBeingTold) {
    const auto station = AddStation("a");
    const auto second = Build(R"({"SphereCollider": {}, "SimpleInteractor": {}})");
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "+a"));

    onEnd = [second] { DestroyNow(second); };
    refusing = {"a"};
    // The first end hook destroys the second interactor in the middle of the round. Both still get
    // their "-a", and the survivor alone begins again.
    station->NotifyCanInteractChanged();
    refusing.clear();
    station->NotifyCanInteractChanged();
    EXPECT_THAT(TakeCalls(), ElementsAre("-a", "-a", "+a"));
}

TEST_F(InteractionTest, ATriggerOnAnotherObjectGivesThePlaceToWalkTo) {
    const auto station = Build(R"({"position": [20, 1, 0], "DelegateInteractable": {"_trigger": "Zone"},
        "children": [{"name": "Zone", "position": [2, 3, 4], "BoxCollider": {"isTrigger": true}}]})")
                             ->Find<DelegateInteractable>();
    // The zone stands at (22, 4, 4). The place to walk to takes x and z from it and the height, 1,
    // from the station.
    EXPECT_EQ(station->TriggerPosition(), Vector3(22, 1, 4));

    user->GetTransform().SetPosition({22, 4, 4});
    Step(2);
    EXPECT_EQ(user->CurrentInteractable(), station);
}

}  // namespace
}  // namespace switchback
