/*
 * Renders the game's sound into memory and measures it, so the levels of clips, mixer and settings
 * are checked together. The loopback output has to be set before the game starts, so that
 * everything it plays goes there.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_system.h"
#include "game/settings.h"
#include "support/game_test.h"

namespace switchback {
namespace {

/// What reaches the speakers from the shipped sounds, through the shipped mixer, at the volumes that the settings give.
class SoundMixTest : public GameTest {
protected:
    /// In decibels below full scale.
    struct Loudness {
        float peak;
        float mean;
    };

    SoundMixTest() {
        SoundSystem::Get().SetOutput(SoundOutput::OpenLoopback());
        StartGame(R"({"NormalLevel": {"_music": "sounds/music.wav"}})");
    }

    // The frame comes first so that changes just made to sources or settings are in the samples.
    Loudness Listen(float seconds) {
        Step();
        const std::vector<float> samples = SoundSystem::Get().Output()->RenderLoopback(seconds);
        float peak = 0;
        double power = 0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            power += sample * sample;
        }
        const auto meanPower = static_cast<float>(power / static_cast<double>(samples.size()));
        // Amplitude takes a factor of 20 and power one of 10, so a peak of 0.5 is about -6 dB.
        // Pure silence gives minus infinity, which still passes a "less than" check.
        return {20 * std::log10(peak), 10 * std::log10(meanPower)};
    }

    Loudness ListenTo(const std::string& sound, const std::string& group, int copies = 1) {
        const Ref<AudioSource> source = Make<AudioSource>();
        source->SetOutputGroup(LoadResource<AudioMixerGroup>("data/mixer.json#" + group));
        for (int i = 0; i < copies; ++i) {
            source->PlayOneShot(LoadResource<AudioClip>("sounds/" + sound + ".wav"));
        }
        const Loudness loudness = Listen(3);
        source->Stop();
        return loudness;
    }
};

TEST_F(SoundMixTest, TheMusicIsAnAudibleBackground) {
    RunFor(5);
    const Loudness music = Listen(20);
    EXPECT_NEAR(music.mean, -27, 3);

    Game::Instance().Settings()->SetMusic(false);
    // Rendered and thrown away, so the tail of the music isn't measured as silence.
    Listen(0.1f);
    EXPECT_LT(Listen(1).peak, -90);
}

TEST_F(SoundMixTest, EffectsStandOutFromTheMusicAndNeverClip) {
    Game::Instance().Settings()->SetMusic(false);
    struct Case {
        const char* sound;
        const char* group;
        float peak;
    };
    for (const auto& [sound, group, peak] :
         {Case{"step_grass_1", "PlayerInteractions", -23}, Case{"click", "SFX", -16}, Case{"coin_1", "SFX", -16},
          Case{"dig_1", "Rewards", -16}, Case{"built", "Rewards", -6}}) {
        EXPECT_NEAR(ListenTo(sound, group).peak, peak, 3) << sound;
    }
    // Four equal copies in step add 12 dB, so from a peak of -6 they would reach about +6 if
    // nothing held them back. The 0.01 leaves room for rounding.
    EXPECT_LE(ListenTo("built", "Rewards", /*copies=*/4).peak, 0.01f);
}

}  // namespace
}  // namespace switchback
