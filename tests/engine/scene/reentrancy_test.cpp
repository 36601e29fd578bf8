/*
 * Runs random scenes in which callbacks destroy, move, copy, disable and load things at the worst
 * moments, and checks that the steps of each component still come in order. A Meddler calls Meddle
 * from its steps, routines, tasks and tweens; Meddle picks a victim, and Suffer does something to
 * it, which may set off further steps and so further meddling. The dice and the number of acts
 * left are kept per engine, and the seed comes from the device, so a failing run can be repeated.
 */
#include "engine/routines/task.h"
#include "engine/tweens/transform_tweens.h"
#include "support/dice.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

struct Mischief {
    Dice dice{CurrentDevice().randomSeed};
    int actsLeft = 0;
};

/// Does something drastic to a random object from inside each of its steps, routines, tasks and tweens, and checks that
/// its own steps still come in order.
class Meddler : public Component {
public:
    ~Meddler() override {
        // A component that was never active has no steps to undo and may be freed as New.
        // Otherwise it must have come through OnDestroy.
        EXPECT_TRUE(_stage == Stage::New || _stage == Stage::Destroyed) << Owner().Path();
        // The transform must still be usable while the components are being freed.
        GetTransform().Position();
    }

    // Holds between frames, not in the middle of a change. Whether an object is active is worked
    // out afresh from its own switch and its parent's state, to compare it with what the engine
    // says.
    void ExpectSettled() const {
        const Ref<Transform> parent = GetTransform().Parent();
        const bool isActive = Owner().IsActiveSelf() && (!parent || parent->Owner().IsActiveInHierarchy());
        EXPECT_EQ(Owner().IsActiveInHierarchy(), isActive);
        EXPECT_EQ(_stage == Stage::Enabled, isActive && Enabled());
    }

    static void Meddle() {
        auto& [dice, actsLeft] = PerEngine<Mischief>();
        if (actsLeft > 0 && dice.OneIn(2)) {
            // Counted down before the act, since the act can lead straight back here. This and the
            // even chance above keep the recursion finite.
            --actsLeft;
            const std::vector<Ref<Meddler>> all = Scene::FindAll<Meddler>(Inactive::Include);
            // Tops the scene up, so that acts which destroy things do not leave it empty.
            if (all.size() < 6) {
                SceneObject::Create("Root")->Attach<Meddler>();
            } else {
                const Ref<Meddler> victim = dice.OneOf(all);
                victim->Suffer(dice, dice.OneOf(all)->GetTransform());
            }
        }
    }

protected:
    void OnCreate() override { Pass(Stage::New, Stage::Disabled); }
    void OnEnable() override { Pass(Stage::Disabled, Stage::Enabled); }
    void OnStart() override { Pass(Stage::Enabled, Stage::Enabled); }
    void OnFrame() override { Pass(Stage::Enabled, Stage::Enabled); }
    void OnDisable() override { Pass(Stage::Enabled, Stage::Disabled); }
    void OnDestroy() override { Pass(Stage::Disabled, Stage::Destroyed); }

private:
    enum class Stage { New, Disabled, Enabled, Destroyed };

    void Pass(Stage from, Stage to) {
        EXPECT_TRUE(IsAlive());
        // The new stage is stored before meddling, because the act may run the next step of this
        // same component.
        EXPECT_EQ(std::exchange(_stage, to), from);
        Meddle();
    }

    template <class Coroutine>
    Coroutine MeddleLater() {
        for (int frames = 0; frames < 3; ++frames) {
            co_await NextFrame();
            // After each wait the component must still be alive, as the coroutine should have
            // ended with it.
            EXPECT_TRUE(IsAlive());
            Meddle();
        }
    }

    void Suffer(Dice& dice, Transform& other) {
        // Copying a large subtree again and again would make the scene grow out of hand, so from 5
        // meddlers on that act destroys instead. Moving an object below its own descendant would
        // form a ring, so in that case it becomes a root.
        const bool isSmall = Owner().FindAllInChildren<Meddler>(Inactive::Include).size() < 5;
        const std::vector<std::function<void()>> acts = {
            [&] { DestroyNow(Owner()); },
            [&] { DestroyNow(this); },
            [&] { Destroy(Owner()); },
            [&] { SetEnabled(!Enabled()); },
            [&] { Owner().SetActive(!Owner().IsActiveSelf()); },
            [&] { Owner().Attach<Meddler>(); },
            [&] { SceneObject::Create("Child", GetTransform())->Attach<Meddler>(); },
            [&] { GetTransform().SetParent(other.IsUnder(GetTransform()) ? nullptr : &other); },
            [&] { GetTransform().SetSiblingIndex(0); },
            [&] { isSmall ? static_cast<void>(MakeCopy(Owner(), {.parent = other})) : Destroy(this); },
            [&] { dice.OneIn(8) ? Scene::Load("empty") : Scene::KeepAcrossLoads(Owner()); },
            [&] { StartRoutine(MeddleLater<Routine>()); },
            [&] { MeddleLater<Task<>>().WhenDone([](const Task<>&) { Meddle(); }); },
            [&] { TweenScale(GetTransform(), Vectors::One, 0.05f).Then(Meddle); },
            [&] { CompleteTweens(GetTransform()); },
        };
        // Nothing may touch the object after this call, which can have destroyed it. The list of
        // acts is local, so the running one outlives its victim.
        dice.OneOf(acts)();
    }

    Stage _stage = Stage::New;
};

using ReentrancyTest = EngineTest;

TEST_F(ReentrancyTest, StepsStayInOrderWhateverCallbacksDoToTheScene) {
    // Stops at the first seed that fails, and the trace names it.
    for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Restart([&](Device& device, EngineOptions& /*options*/) { device.randomSeed = seed; });
        Content::Provide("empty.json", R"({"objects": []})");
        for (int frame = 0; frame < 30; ++frame) {
            Meddler::Meddle();
            Step();
            for (const Ref<Meddler>& meddler : Scene::FindAll<Meddler>(Inactive::Include)) {
                meddler->ExpectSettled();
            }
            PerEngine<Mischief>().actsLeft = 20;  // Also for the shutdown.
        }
    }
}

}  // namespace
}  // namespace switchback
