/*
 * Checks what a ground does to the walker standing on it, with a recording ground, moving
 * platforms and a conveyor belt. A test attaches the behaviour to one of two adjoining floors, and
 * the walker's detector picks it up in the next step. The walker or the floor is then moved,
 * switched off or destroyed to see who is carried, who is let go and whether gravity comes back.
 */
#include "engine/tweens/transform_tweens.h"
#include "navigation/ground/conveyor_belt_ground.h"
#include "navigation/ground/ground_behaviour_detector.h"
#include "navigation/ground/platform_ground.h"
#include "navigation_fixture.h"

namespace switchback {
namespace {

using testing::ElementsAre;

// Notes the handler's calls in a list owned by the test. `diary` must be set before the first
// step, because creating a handler dereferences it.
class DiaryGround : public Component, public IGroundBehaviour {
public:
    std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& /*character*/) override {
        diary->push_back("create");
        return std::make_unique<Handler>(*diary);
    }

    std::vector<std::string>* diary = nullptr;

private:
    struct Handler : GroundBehaviourHandler<DiaryGround> {
        explicit Handler(std::vector<std::string>& diary) : diary(diary) {}

        void OnEnter(DiaryGround& ground) override { diary.push_back("enter " + ground.Name()); }
        void OnUpdate(DiaryGround& ground) override { diary.push_back("on " + ground.Name()); }
        void OnExit(const Ref<DiaryGround>& ground) override {
            diary.push_back("exit " + (ground ? ground->Name() : "?"));
        }

        // Refers to the test's list and not to the ground, so an exit can still be noted after the
        // ground is destroyed.
        std::vector<std::string>& diary;
    };
};

class GroundBehaviourTest : public NavigationFixture {
protected:
    std::vector<std::string> diary;
    Ref<SceneObject> west = AddFloor({0, 0, 0}, 10);
    Ref<SceneObject> east = AddFloor({10, 0, 0}, 10);
    Ref<Navigator> navigator = Build(R"({"layer": "CharacterPhysic.Default", "CharacterMover": {},
        "CharacterMovementNavigator": {}, "GroundBehaviourDetector": {}})")
                                   ->Find<Navigator>();
};

TEST_F(GroundBehaviourTest, OneHandlerHearsOfEveryChangeOfGround) {
    west->SetName("West");
    east->SetName("East");
    west->Attach<DiaryGround>()->diary = &diary;
    east->Attach<DiaryGround>()->diary = &diary;
    Step();
    navigator->SetPosition({10, 0, 0});
    Step();
    DestroyNow(east);
    Step();
    // Both grounds share one handler, hence a single "create". Changing ground gives exit, enter
    // and update within one step, and the destroyed floor arrives as an empty reference, noted as
    // "?".
    EXPECT_THAT(diary, ElementsAre("create", "enter West", "on West", "exit West", "enter East", "on East", "exit ?"));
    EXPECT_FALSE(navigator->Owner().Find<GroundBehaviourDetector>()->CurrentGroundHit());
}

TEST_F(GroundBehaviourTest, APlatformCarriesItsRiderUntilItStepsOntoTheNext) {
    const Ref<PlatformGround> first = west->Attach<PlatformGround>();
    const Ref<PlatformGround> second = east->Attach<PlatformGround>();
    Step();
    EXPECT_FALSE(navigator->UseGravity());
    for (const Vector3& stop : {Vector3(0, 6, 1), Vector3(0, 0, 2)}) {
        // The floor's centre lies half a unit below the top that the rider stands on. The tween
        // takes 0.5 s, which leaves 0.1 s to settle.
        TweenPosition(west->GetTransform(), stop + Vectors::Down * 0.5f, 0.5f);
        RunFor(0.6f);
        EXPECT_THAT(navigator->Position(), IsAt(stop));
    }

    navigator->MoveTo(Vector3(10, 0, 0), false);
    ASSERT_TRUE(ComesToRest(navigator));
    EXPECT_FALSE(first->HasCharacter() || first->Enabled());
    EXPECT_TRUE(second->HasCharacter());
    // Gravity stays off: the first platform's letting go must not undo what the second has set.
    EXPECT_FALSE(navigator->UseGravity());
}

TEST_F(GroundBehaviourTest, APlatformForgivesABumpButLetsGoOfWhoeverLeaves) {
    const Ref<PlatformGround> platform = west->Attach<PlatformGround>();
    Step();
    navigator->SetPosition(Vectors::Up);
    // Three frames in the air, about 0.05 s, are forgiven; the absences of 0.2 s below are not.
    Step(3);
    navigator->SetPosition({});
    RunFor(0.3f);
    EXPECT_TRUE(platform->HasCharacter());

    navigator->Owner().SetActive(false);
    RunFor(0.2f);
    EXPECT_FALSE(platform->HasCharacter());
    EXPECT_TRUE(navigator->UseGravity());

    navigator->Owner().SetActive(true);
    Step();
    Destroy(navigator->Owner());
    RunFor(0.2f);
    EXPECT_FALSE(platform->HasCharacter());
}

TEST_F(GroundBehaviourTest, ABeltPushesAlongItsOwnAxisAndSavesNothingUpWhileTimeStands) {
    // Turns the block's z axis to point along +x. At one unit a second the two running seconds
    // give x = 2, and the five frozen ones add nothing.
    west->GetTransform().SetRotation(FromYaw(90));
    west->Attach<ConveyorBeltGround>();
    RunFor(1);
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_THAT(navigator->Position(), IsAt(Vector3(2, 0, 0)));

    navigator->Owner().Find<GroundBehaviourDetector>()->SetEnabled(false);
    RunFor(1);
    EXPECT_THAT(navigator->Position(), IsAt(Vector3(2, 0, 0)));
}

}  // namespace
}  // namespace switchback
