/*
 * Walks a character over grass and snow and checks the footstep sounds, the falling state and the
 * ground slope that come of it. The fixture builds the scene and runs half a second, so each test
 * starts with the walker standing on grass whose sounds are already on offer. A test then gives
 * orders or alters the scene, lets frames pass, and reads the clips that reached the speaker or
 * the lists the emitters hold. Registering a clip set shows in those lists without a frame in
 * between.
 */
#include "engine/audio/audio_source.h"
#include "foundation/sound/audio_source_plus.h"
#include "navigation/animation/character_animation.h"
#include "navigation/animation/character_animator_hash.h"
#include "navigation/animation/navigation_types.h"
#include "navigation/animation/navigator_character_animation_target.h"
#include "navigation/ground/footstep_source_sfx.h"
#include "navigation/navigators/navigator.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Expectations compare these shared pointers by address, so they rely on loading one path twice
// giving the same clip.
std::shared_ptr<AudioClip> Sound(const std::string& name) {
    return LoadResource<AudioClip>("sounds/" + name + ".wav");
}

/// A real walker in view of a camera, on grass that turns to snow at z = 4.
class FootstepsTest : public EngineTest {
protected:
    FootstepsTest() : EngineTest(RegisterTypesUpToNavigation) {
        // The camera looks straight down from y = 30. Both boxes have their tops at y = 0 and meet
        // without a gap. Steps and landings get an emitter each, which keeps the two sounds apart.
        _world = Build(R"({"children": [
            {"name": "Camera", "position": [0, 30, 0], "rotation": [90, 0, 0], "Camera": {}},
            {"name": "Grass", "layer": "Terrain.Ground", "BoxCollider": {"center": [0, -0.5, 0], "size": [8, 1, 8]},
             "FootstepGroundSFX": {"AudioClips": ["sounds/step_grass_1.wav"], "LandingAudioClips": ["sounds/land.wav"]}},
            {"name": "Snow", "layer": "Terrain.Ground", "BoxCollider": {"center": [0, -0.5, 8], "size": [8, 1, 8]},
             "FootstepGroundSFX": {"AudioClips": ["sounds/step_snow_1.wav"]}},
            {"name": "Walker", "layer": "CharacterPhysic.Default",
             "CharacterMover": {}, "CharacterMovementNavigator": {"_moveSpeed": 2}, "GroundBehaviourDetector": {},
             "NavigatorCharacterAnimationTarget": {},
             "FootstepSourceSFX": {"_footstepsAudioSourcePlus": "Steps", "_landingAudioSourcePlus": "Landing"},
             "children": [{"template": "templates/characters/model"},
                          {"name": "Steps", "AudioSource": {}, "AudioSourcePlus": {}},
                          {"name": "Landing", "AudioSource": {}, "AudioSourcePlus": {}}]}]})");
        _navigator = _world->FindInChildren<Navigator>();
        _source = _world->FindInChildren<FootstepSourceSFX>();
        RunFor(0.5f);
    }

    const AudioClipSet::List& Offered(const std::string& emitter) const {
        return _world->FindChild("Walker/" + emitter)->Find<AudioSourcePlus>()->AudioClips;
    }

    AudioClipSet::List StepsHeardIn(int frames) {
        AudioSource& speaker = *_world->FindChild("Walker/Steps")->Find<AudioSource>();
        AudioClipSet::List heard;
        for (int frame = 0; frame < frames; ++frame) {
            // Emptying the clip first means that one found after the frame was set during it.
            // Otherwise the clip of an earlier step would be counted again in every frame.
            speaker.SetClip(nullptr);
            Step();
            if (speaker.Clip()) {
                heard.push_back(speaker.Clip());
            }
        }
        return heard;
    }

    Ref<SceneObject> _world;
    Ref<Navigator> _navigator;
    Ref<FootstepSourceSFX> _source;
};

TEST_F(FootstepsTest, FollowTheWalkAndTheGround) {
    EXPECT_THAT(StepsHeardIn(60), IsEmpty());
    _navigator->MoveTo(Vector3(0, 0, 7), false);
    // Seven units at speed 2 take 3.5 s, which fits into 240 frames (4 s at 60 a second), so the
    // last 60 frames are silent. About ten steps make a stride near 0.7 units.
    const AudioClipSet::List steps = StepsHeardIn(240);
    ASSERT_THAT(steps.size(), testing::AllOf(testing::Ge(9u), testing::Le(11u)));
    EXPECT_EQ(steps.front(), Sound("step_grass_1"));
    EXPECT_EQ(steps.back(), Sound("step_snow_1"));
    EXPECT_THAT(StepsHeardIn(60), IsEmpty());
}

TEST_F(FootstepsTest, AWalkerOutOfViewSleeps) {
    const CharacterAnimation& driver = *_world->FindInChildren<CharacterAnimation>();
    EXPECT_FALSE(driver.Sleep());
    _world->FindChild("Camera")->GetTransform().SetPosition({500, 30, 0});
    // Lets the animation notice that the camera has gone before the order is given, so the walk
    // never reaches the animator.
    Step(2);
    _navigator->MoveTo(Vector3(0, 0, 7), false);
    EXPECT_THAT(StepsHeardIn(60), IsEmpty());
    EXPECT_FALSE(driver.GetAnimator()->Enabled());
    EXPECT_FALSE(driver.GetAnimator()->GetBool(CharacterAnimatorHash::IsMoving));
}

TEST_F(FootstepsTest, TheHighestAndThenTheLatestOfferWins) {
    const AudioClipSet wood({Sound("step_wood_1")});
    const AudioClipSet water({Sound("step_water_1")});
    _source->RegisterFootstepSFX(water, 10);
    _source->RegisterFootstepSFX(water, 10);
    _source->RegisterFootstepSFX(wood, 0);
    // Water at 10 beats wood at 0, though wood came later. It still leads after this one call with
    // a copy of the set; the next call brings wood forward, ahead of the grass that was there
    // before.
    _source->UnregisterFootstepSFX(AudioClipSet(water));
    EXPECT_EQ(Offered("Steps"), water.Clips());
    EXPECT_THAT(Offered("Landing"), ElementsAre(Sound("land")));

    _source->UnregisterFootstepSFX(water);
    EXPECT_EQ(Offered("Steps"), wood.Clips());
    _source->UnregisterFootstepSFX(wood);
    EXPECT_THAT(Offered("Steps"), ElementsAre(Sound("step_grass_1")));
}

TEST_F(FootstepsTest, GroundThatVanishesTakesItsSoundsAlongAndLeavesTheWalkerFalling) {
    const auto& target = *_world->FindInChildren<NavigatorCharacterAnimationTarget>();
    EXPECT_FALSE(target.IsFalling());
    Destroy(_world->FindChild("Grass"));
    Step(5);
    EXPECT_THAT(Offered("Steps"), IsEmpty());
    EXPECT_THAT(Offered("Landing"), IsEmpty());
    EXPECT_TRUE(target.IsFalling());
    EXPECT_EQ(target.GroundSlope(), 0);
}

TEST_F(FootstepsTest, TheSlopeIsPositiveUphill) {
    const auto& target = *_world->FindInChildren<NavigatorCharacterAnimationTarget>();
    _world->FindChild("Grass")->GetTransform().SetRotation(FromEuler(-20, 0, 0));
    Step(5);
    EXPECT_NEAR(target.GroundSlope(), 0.484f, 0.01f);
    // No frame passes before the next check: the slope is worked out from the current facing, so
    // turning round just flips its sign.
    _navigator->SetForward(Vectors::Back);
    EXPECT_NEAR(target.GroundSlope(), -0.484f, 0.01f);
}

}  // namespace
}  // namespace switchback
