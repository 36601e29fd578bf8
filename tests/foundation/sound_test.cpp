/*
 * Checks when a request for a sound becomes a voice, and with which volume, pitch, delay and
 * source. Objects are built from JSON, sounds are requested through components or raised events,
 * and the sound system's list of voices tells the result. That list is shared by all requests
 * within a test, so the counts include voices that are still playing.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_system.h"
#include "engine/render/particle_system.h"
#include "foundation/foundation_test.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/audio_source_plus.h"

namespace switchback {
namespace {

class SoundTest : public FoundationTest {
protected:
    static const std::vector<Voice>& Voices() { return SoundSystem::Get().Voices(); }
};

TEST_F(SoundTest, TheCooldownDropsRequestsUntilItIsReset) {
    const auto emitter = Build(R"({"AudioSource": {},
        "AudioSourcePlus": {"AudioClips": ["sounds/level_up.wav"], "PlayOneShot": true}})")
                             ->Find<AudioSourcePlus>();
    // The request 0.1 seconds later falls within the cooldown and adds nothing. After the reset
    // the next one is heard, with 0.25 as its volume scale and 1.5 as its pitch.
    emitter->PlayRandomized();
    RunFor(0.1f);
    emitter->PlayRandomized();
    EXPECT_EQ(Voices().size(), 1u);

    emitter->ResetCooldown();
    emitter->PlayRandomized(0.25f, 1.5f);
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_EQ(Voices().back().volumeScale, 0.25f);
    EXPECT_EQ(Voices().back().source->Pitch(), 1.5f);
}

TEST_F(SoundTest, FallsBackOnTheDefaultSourceAndStaysSilentWithoutOne) {
    const auto emitter = Build(R"({"AudioSourcePlus": {"AudioClips": ["sounds/click.wav"], "Delay": [0.2, 0.5],
        "PlayOnEnable": true, "Cooldown": 0}})")
                             ->Find<AudioSourcePlus>();
    // Building has already made a request through PlayOnEnable. Without any source it ends in a
    // log line instead of a voice.
    EXPECT_TRUE(Voices().empty());
    EXPECT_THAT(LogLines().back(), testing::HasSubstr("no audio source"));

    AudioSourcePlus::SetDefaultAudioSource(Make<AudioSource>());
    emitter->PlayRandomized();
    ASSERT_EQ(Voices().size(), 1u);
    // The delay is drawn from 0.2 to 0.5, which is 0.35 give or take 0.15.
    EXPECT_NEAR(Voices().back().delay, 0.35f, 0.15f);
}

TEST_F(SoundTest, PlaysOnEnableWhereverItsSourceIsListed) {
    // The source is listed after the component that needs it, so playing on enable must not depend
    // on the order of creation.
    const auto object = Build(R"({"AudioSourcePlus": {"AudioClips": ["sounds/click.wav"], "PlayOnEnable": true},
        "AudioSource": {}})");
    EXPECT_EQ(Voices().size(), 1u);
    object->SetActive(false);
    object->SetActive(true);
    // Switching the object off and on leaves one voice and does not stack a second.
    EXPECT_EQ(Voices().size(), 1u);
}

TEST_F(SoundTest, ParticlesSoundByTheirTopSpeedForALimitedTime) {
    const auto particles = Build(R"({"ParticleSystem": {}, "AudioSource": {}, "AudioFromParticleCollision": {},
        "AudioSourcePlus": {"AudioClips": ["sounds/click.wav"], "PlayOneShot": true}})")
                               ->Find<ParticleSystem>();
    const auto hitAt = [&](float speed) {
        // The second hit keeps its default values, so the outcome rests on picking the faster of
        // the two.
        particles->Collided().Raise(particles->Owner(), std::vector<ParticleHit>{{.velocity = {0, speed, 0}}, {}});
    };
    hitAt(0.9f);
    hitAt(5.0f);
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices().back().volumeScale, 0.25f);

    // The same speed of 5 that left a voice before is ignored after 2.5 seconds, and the particle
    // system no longer reports collisions.
    RunFor(2.5f);
    hitAt(5.0f);
    EXPECT_TRUE(Voices().empty());
    EXPECT_FALSE(particles->ReportsCollisions());
}

TEST_F(SoundTest, APlayerNeedsItsMixerGroupAmongTheManagers) {
    Build(R"({"Audio": {"_audioMixerGroups": ["data/mixer.json#Npc", "data/mixer.json#SFX"]}})");
    // "Rewards" is not among the groups listed above and "SFX" is. Both players ask to play, so
    // the single voice has to be the second one's.
    for (const std::string group : {"Rewards", "SFX"}) {
        Build(R"({"AudioPlayer": {"AudioClip": "sounds/click.wav", "OutputAudioMixerGroup": "data/mixer.json#)" +
              group + "\"}}")
            ->Find<AudioPlayer>()
            ->PlayOneShot();
    }
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices().back().source->OutputGroup(), LoadResource<AudioMixerGroup>("data/mixer.json#SFX"));
}

}  // namespace
}  // namespace switchback
