/*
 * Runs the shipped character model and its animator controller under a target whose speed, slope
 * and falling state the tests set directly. The driver under test reads that target each frame and
 * turns it into animator parameters, layer weights and states. Actions, holds, hurt and spawn are
 * requested on the driver, while the tests look at the animator, the bones or the clip player to
 * see what came of it. Since the driver works per frame, most checks first let some simulated time
 * pass.
 */
#include "navigation/animation/character_animation.h"

#include "engine/animator/clip_player.h"
#include "engine/assets/type_registry.h"
#include "navigation/animation/character_animation_info.h"
#include "navigation/animation/character_animation_target.h"
#include "navigation/animation/character_animator_hash.h"
#include "navigation/animation/character_head_animation.h"
#include "navigation/animation/character_state_machine.h"
#include "navigation/animation/navigation_types.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

namespace Hash = CharacterAnimatorHash;
using Action = CharacterActionAnimation;
using ActionLayer = CharacterAnimation::ActionLayer;

constexpr int ActionsLayer = CharacterStateMachine::BaseActionsLayer;
constexpr int UpperBodyLayer = CharacterStateMachine::UpperBodyActionsLayer;
constexpr int SwimmingLayer = CharacterStateMachine::BaseSwimmingLayer;

// Moving follows from the speed, so a test changes one field to start or stop the walk. Ground
// slope is reported as in use throughout, which lets a test rely on the slope field alone.
struct Puppet : Component, ICharacterAnimationTarget {
    float MoveSpeed() const override { return speed; }
    bool IsMoving() const override { return speed > 0; }
    bool IsTurning() const override { return false; }
    bool IsFalling() const override { return isFalling; }
    bool UsesGroundSlope() const override { return true; }
    float GroundSlope() const override { return slope; }

    float speed = 0;
    float slope = 0;
    bool isFalling = false;
};

void RegisterTypes(TypeRegistry& types) {
    RegisterTypesUpToNavigation(types);
    types.Add<Puppet>("Puppet");
}

class CharacterAnimationTest : public EngineTest {
protected:
    // The target sits on the parent and the model below it. The model's own visibility trigger is
    // removed, so the camera can't put the driver to sleep and tests report visibility themselves.
    // The animation data is given here with plain numbers, from which the expected values below
    // can be worked out.
    CharacterAnimationTest() : EngineTest(RegisterTypes) {
        const Ref<SceneObject> body = Build(R"({"Puppet": {}, "children": [{
            "template": "templates/characters/model",
            "overrides": {"Body": {"AutoInitializeVisibilityTrigger": null}},
            "CharacterAnimation": {"_characterAnimationInfo": {
                "type": "CharacterAnimationInfo", "_overrideController": "animators/character",
                "_walkAnimationSpeedMultiplier": 0.5, "_runAnimationSpeedMultiplier": 0.2,
                "_slopeAnimationSpeedMultiplier": 1.5, "_swimAnimationSpeedMultiplier": 0.1,
                "_baseIdle": "models/characters/rig#Idle", "_baseAttackLightCount": 3,
                "_baseCharacterActions": {"Light2": {"Ratio": 0.25, "PauseProceduralAnimations": true},
                                          "Roll": {"Ratio": 0}}}}}]})");
        _puppet = body->Find<Puppet>();
        _driver = body->FindInChildren<CharacterAnimation>();
        _head = body->FindInChildren<CharacterHeadAnimation>();
        _animator = _driver->GetAnimator();
        Step();
    }

    // During a transition this is the state being entered, otherwise the current one. That lets a
    // test check a state right after asking for it, before the blend is over.
    int State(int layer = 0) const { return _animator->NextState(layer).value_or(_animator->CurrentState(layer)).name; }
    Transform& Bone(std::string_view path) const { return _driver->Owner().FindChild(path)->GetTransform(); }

    // Signed, so a head turned to the left reads as -55 and not as 305.
    float HeadYaw() const { return DeltaAngle(0, _head->HeadTransform()->EulerAngles().y); }
    Ref<Transform> PointAtYaw(float degrees) const {
        Transform& point = SceneObject::Create("Point")->GetTransform();
        // One unit from the head and level with it, so only the yaw matters.
        point.SetPosition(_head->HeadTransform()->Position() + FromYaw(degrees) * Vectors::Forward);
        return point;
    }

    Ref<Puppet> _puppet;
    Ref<CharacterAnimation> _driver;
    Ref<CharacterHeadAnimation> _head;
    Ref<Animator> _animator;
};

TEST_F(CharacterAnimationTest, GaitAndPaceFollowSpeedScaleAndSlope) {
    struct Case {
        float speed, scale, slope, moveLerp, moveSpeed;
    };
    // Speed is judged relative to the scale, and 4 is where running begins. Walking at 3.9 gives
    // 3.9 * 0.5 = 1.95 and running at 4 gives 4 * 0.2 = 0.8. At scale 2 the same 4 counts as 2, a
    // walk at 2 * 0.5 = 1. A slope of -0.5 fits a multiplier halfway from 0.5 to 1.5, so 2 * 1 =
    // 2, whichever way it leans. A scale of 0 must not divide, and gives 3 * 0.5 = 1.5.
    for (const Case& c :
         {Case{3.9f, 1, 0, 0, 1.95f}, {4, 1, 0, 1, 0.8f}, {4, 2, 0, 0, 1}, {2, 1, -0.5f, 0, 2}, {3, 0, 0, 0, 1.5f}}) {
        _puppet->speed = c.speed;
        _puppet->slope = c.slope;
        _driver->GetTransform().SetLocalScale(Vector3(c.scale));
        RunFor(1);
        EXPECT_EQ(State(), NameHash("Move"));
        EXPECT_EQ(_animator->GetFloat(Hash::MoveLerp), c.moveLerp);
        EXPECT_NEAR(_animator->GetFloat(Hash::MoveSpeed), c.moveSpeed, 1e-4f);
    }
}

TEST_F(CharacterAnimationTest, ASteadySpeedIsRewrittenOnlyForANoticeableSlope) {
    _puppet->speed = 2;
    RunFor(0.5f);
    // A value that the driver would not compute itself. As long as it stays, the driver hasn't
    // written the parameter again.
    _animator->SetFloat(Hash::MoveSpeed, 9);
    _puppet->slope = 0.05f;
    Step();
    EXPECT_EQ(_animator->GetFloat(Hash::MoveSpeed), 9);
    // 0.05 still counts as level, 0.06 doesn't. The result fits a multiplier 0.06 of the way from
    // 0.5 to 1.5, so 2 * 0.56 = 1.12.
    _puppet->slope = 0.06f;
    Step();
    EXPECT_NEAR(_animator->GetFloat(Hash::MoveSpeed), 1.12f, 1e-4f);
}

TEST_F(CharacterAnimationTest, JumpsFallsGlidesAndRecovers) {
    _animator->SetTrigger(Hash::Jump);
    // Falling is already true when the jump starts, yet the jump has to play first and lead on to
    // the fall.
    _puppet->isFalling = true;
    Step(3);
    EXPECT_EQ(State(), Hash::Jump);
    RunFor(1);
    EXPECT_EQ(State(), Hash::Fall);
    _animator->SetBool(Hash::IsParagliding, true);
    RunFor(1);
    EXPECT_EQ(State(), NameHash("Paraglide"));

    _animator->SetBool(Hash::IsParagliding, false);
    // The falling flag is cleared before the recovery is requested, so that the animator isn't
    // drawn back into the fall.
    _puppet->isFalling = false;
    _driver->PlayFallRecover();
    Step(3);
    EXPECT_EQ(State(), Hash::FallRecover);
    RunFor(1);
    EXPECT_EQ(State(), NameHash("Idle"));
}

TEST_F(CharacterAnimationTest, AnActionTakesItsTimeAndEndsByItself) {
    // The second round fails if the first leaves a flag or a pause behind.
    for (int repeat = 0; repeat < 2; ++repeat) {
        // There are three light attacks and steps wrap round: 4 modulo 3 is 1, the second of them,
        // Light2.
        _driver->Play(Action::Light, 0.05f, 4, ActionLayer::Default);
        EXPECT_EQ(State(ActionsLayer), Hash::Light2);
        // The ratio of 0.25 stretches the time. 0.4 is 0.1 / 0.25, so the 0.05 asked for counts as
        // 0.1.
        EXPECT_FLOAT_EQ(_driver->ActionTimeNormalized(), 0.4f);
        EXPECT_FLOAT_EQ(_animator->NextState(ActionsLayer).value().length, 0.4f);
        EXPECT_TRUE(_driver->IsProceduralAnimationsPaused());
        RunFor(1);
        // Nothing calls Stop here, so the action must have ended and released its pause by itself.
        EXPECT_FALSE(_animator->GetBool(Hash::IsActing));
        EXPECT_FALSE(_driver->IsProceduralAnimationsPaused());
    }
}

TEST_F(CharacterAnimationTest, EachActionStepHasItsState) {
    // Steps mean different things for different actions. The attacks wrap round, so a light step
    // of 5 gives the third. A roll ignores the step, and its ratio of 0 must not upset the timing.
    // A spin ends in the empty state at step 2, and an item accepts even a step of -1.
    const std::tuple<Action, int, int> cases[] = {{Action::Spin, 2, NameHash("None")},
                                                  {Action::Spin, 1, Hash::SpinChannel},
                                                  {Action::UseItem, 2, Hash::UseItemChannel},
                                                  {Action::UseItem, -1, Hash::UseItem},
                                                  {Action::Heavy, 2, Hash::Heavy1},
                                                  {Action::Light, 5, Hash::Light3},
                                                  {Action::Roll, 7, Hash::Roll}};
    for (const auto& [action, step, state] : cases) {
        _driver->Play(action, 1, step, ActionLayer::Base);
        EXPECT_EQ(State(ActionsLayer), state);
    }

    const std::size_t logged = LogLines().size();
    // Goes through each action from 0 to JumpBack, held and stepped. An action added after
    // JumpBack would need the bound moved to be covered.
    for (int action = 0; action <= static_cast<int>(Action::JumpBack); ++action) {
        _driver->PlayHold(static_cast<Action>(action), ActionLayer::Base);
        for (int step = 0; step < 3; ++step) {
            _driver->Play(static_cast<Action>(action), 1, step, ActionLayer::Base);
        }
    }
    // A state missing from the controller shows up as a new log line, so an unchanged count means
    // that each one was found.
    EXPECT_EQ(LogLines().size(), logged) << "the controller lacks a state";
}

TEST_F(CharacterAnimationTest, CarriesOnTheUpperBodyWhileTheLegsWalk) {
    _puppet->speed = 2;
    _driver->Play(Action::UseItem, 3, 1, ActionLayer::UpperBody);
    // Long past the blends, so the swings measured below come from steady walking.
    RunFor(10);
    const Quaternion arm = Bone("Root/Hips/Spine/ArmL").LocalRotation();
    const Quaternion thigh = Bone("Root/Hips/ThighL").LocalRotation();
    float armSwing = 0;
    float thighSwing = 0;
    // The largest angle over 45 frames is compared, because a single frame might catch the leg
    // close to where it began.
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        armSwing = std::max(armSwing, AngleBetween(arm, Bone("Root/Hips/Spine/ArmL").LocalRotation()));
        thighSwing = std::max(thighSwing, AngleBetween(thigh, Bone("Root/Hips/ThighL").LocalRotation()));
    }
    EXPECT_LT(armSwing, 10);
    EXPECT_GT(thighSwing, 20);
}

TEST_F(CharacterAnimationTest, StopSignalsOnlyWhileActingAlsoWhenAsleep) {
    // Nothing is being played, so no signal may be set. A leftover one would cut short the next
    // action.
    _driver->Stop(true);
    EXPECT_FALSE(_animator->GetBool(Hash::ActionInterrupt));
    for (const bool isInterruption : {true, false}) {
        // Hidden, the driver is asleep. The signal must still be set, and it stays in place until
        // the driver is visible again and the animator can act on it.
        _driver->OnVisibilityChanged(false);
        _driver->Play(Action::UseItem, 3, 1, ActionLayer::UpperBody);
        _driver->Stop(isInterruption);
        Step(5);
        EXPECT_EQ(_animator->GetBool(Hash::ActionInterrupt), isInterruption);
        EXPECT_EQ(_animator->GetBool(Hash::ActionEnd), !isInterruption);
        _driver->OnVisibilityChanged(true);
        Step();
        EXPECT_FALSE(_animator->GetBool(Hash::IsActing));
    }
}

TEST_F(CharacterAnimationTest, AHoldStartsOnceAndMovesToTheUpperBodyWithTheFirstStep) {
    _driver->PlayHold(Action::Light, ActionLayer::Default);
    RunFor(1);
    // A hold is already running, so this one is ignored and the light hold stays.
    _driver->PlayHold(Action::Heavy, ActionLayer::Default);
    EXPECT_EQ(State(ActionsLayer), Hash::LightHold);
    EXPECT_EQ(_animator->LayerWeight(ActionsLayer), 1);
    _puppet->speed = 1;
    // One frame of walking is enough to swap the layers completely, so the legs are free at once.
    Step();
    EXPECT_EQ(_animator->LayerWeight(ActionsLayer), 0);
    EXPECT_EQ(_animator->LayerWeight(UpperBodyLayer), 1);
}

TEST_F(CharacterAnimationTest, SwimmingFadesInSlowlyAndOutFast) {
    _driver->SetIsSwimming(true);
    Step(10);
    // Asking again must not restart the fade. 15 frames at 0.05 each give 0.75, while a restart
    // would leave only the last 5, or 0.25.
    _driver->SetIsSwimming(true);
    Step(5);
    EXPECT_NEAR(_animator->LayerWeight(SwimmingLayer), 0.75f, 1e-3f);
    _driver->SetIsSwimming(false);
    // Six frames are enough to go from 0.75 to 0, so the way out takes at least 0.125 a frame.
    Step(6);
    EXPECT_EQ(_animator->LayerWeight(SwimmingLayer), 0);
    RunFor(1);
    EXPECT_EQ(_animator->LayerWeight(SwimmingLayer), 0);
}

TEST_F(CharacterAnimationTest, SpawnAndHurtPlayOut) {
    _driver->PlaySpawn();
    // The hurt plays on the additive layer, so it runs along with the spawn and doesn't replace
    // it.
    _driver->PlayHurt();
    Step();
    EXPECT_TRUE(_driver->IsPlayingSpawn());
    EXPECT_EQ(State(CharacterStateMachine::BaseAdditiveLayer), Hash::Hurt);
    // A second hurt during the first must still leave the layer blank after half a second.
    _driver->PlayHurt();
    RunFor(0.5f);
    EXPECT_EQ(State(CharacterStateMachine::BaseAdditiveLayer), Hash::Blank);
    RunFor(1);
    EXPECT_FALSE(_driver->IsPlayingSpawn());
}

TEST_F(CharacterAnimationTest, ReactivatingRevivesAWalkerAwakeOrAsleep) {
    _puppet->speed = 2;
    for (const bool sleeps : {false, true}) {
        _animator->SetTrigger(Hash::Die);
        RunFor(1);
        EXPECT_EQ(State(), Hash::Die);
        // Tried with the driver awake and asleep, because reactivation has to bring the dead
        // character back to walking in both cases. Sleep is lifted afterwards, so the check sees a
        // driver at work.
        _driver->SetSleep(sleeps);
        _driver->Owner().SetActive(false);
        _driver->Owner().SetActive(true);
        _driver->SetSleep(false);
        RunFor(1);
        EXPECT_EQ(State(), NameHash("Move"));
    }
}

TEST_F(CharacterAnimationTest, ClipsPlayByWayOfTheIdleUntilDoneOrStopped) {
    const ClipPlayer& player = *_driver->Owner().Find<ClipPlayer>();
    const auto cheer = LoadResource<AnimationClip>("models/characters/rig#Cheer01");
    const RoutineHandle playback = _driver->CrossFade(cheer, 0.1f, 100);
    // The idle comes first, which gives the cheer a pose to blend from.
    EXPECT_TRUE(player.IsPlaying("Idle"));
    RunFor(1);
    EXPECT_TRUE(player.IsPlaying("Cheer01"));
    EXPECT_TRUE(RunUntil([&] { return !playback.IsRunning(); }, 2));
    EXPECT_FALSE(player.IsPlaying());

    _driver->Play(cheer, 0, 0);
    // The same clip ended within about 3 seconds above. Played this way it is still going after 5
    // and needs Stop to end it.
    RunFor(5);
    EXPECT_TRUE(player.IsPlaying());
    _driver->Stop(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(CharacterAnimationTest, DoesNothingWithoutItsDataAsset) {
    _driver->SetAnimationInfo(nullptr);
    // Without its data the driver must refuse to be enabled, and the action after it must not set
    // the acting flag, which nothing would then clear.
    _driver->SetEnabled(true);
    _driver->Play(Action::Roll, 1, 0, ActionLayer::Base);
    EXPECT_FALSE(_driver->Enabled());
    EXPECT_FALSE(_animator->GetBool(Hash::IsActing));
}

TEST_F(CharacterAnimationTest, TheHeadTurnsAsFarAsItMay) {
    // Up to 55 degrees the head follows fully. Further out it turns less and less instead of
    // staying at a limit, 33.7 for a target at 80, and a target at 120 is too far behind to look
    // at.
    const std::pair<float, float> yawForTarget[] = {{40, 40}, {-55, -55}, {80, 33.7f}, {120, 0}};
    for (const auto& [target, expected] : yawForTarget) {
        _head->SetHeadTrackingTarget(PointAtYaw(target));
        RunFor(1.5f);
        EXPECT_NEAR(HeadYaw(), expected, 1.5f) << target;
    }
}

TEST_F(CharacterAnimationTest, TheHeadReturnsWhilePausedAndWhenItsTargetIsGone) {
    const Ref<Transform> point = PointAtYaw(40);
    _head->SetHeadTrackingTarget(point);
    {
        // The pause lasts as long as this object is in scope. The target stays set meanwhile, so
        // after the block the head goes back to it without being told again.
        const auto pause = _driver->ProceduralAnimationsPauser();
        RunFor(1);
        EXPECT_NEAR(HeadYaw(), 0, 1.5f);
    }
    RunFor(1);
    EXPECT_NEAR(HeadYaw(), 40, 1.5f);

    // Destroyed at once and without telling the head, which has to notice by itself, let go of the
    // target and turn back to the front.
    DestroyNow(point->Owner());
    RunFor(0.6f);
    EXPECT_TRUE(_head->HeadTrackingTarget().IsEmpty());
    EXPECT_NEAR(HeadYaw(), 0, 1.5f);
}

}  // namespace
}  // namespace switchback
