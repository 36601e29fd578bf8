/*
 * Plays a generated tone and judges the sound by measuring it instead of hearing it. The fixture
 * gives SoundSystem a loopback output, and Listen renders from it and returns the loudness of each
 * ear, which tests mostly compare with an earlier measurement. One test removes the output to
 * check timing alone, and the WAV test needs no engine.
 */
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using namespace std::string_literals;

constexpr int SampleRate = 22050;

std::shared_ptr<AudioClip> Tone(float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The peak of 3000 is about a tenth of the 16-bit range, so a mix twice as loud still does
        // not clip.
        samples[i] = static_cast<std::int16_t>(3000 * std::sin(0.1 * static_cast<double>(i)));
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, SampleRate);
}

class AudioTest : public EngineTest {
protected:
    struct Loudness {
        float left = 0;
        float right = 0;
    };

    AudioTest() {
        SoundSystem::Get().SetOutput(SoundOutput::OpenLoopback());
        source->SetClip(Tone(1));
    }

    /// The root mean square of each ear, once the last change has settled.
    Loudness Listen() {
        Step();
        // The first block is rendered and dropped, because it may still contain the change from
        // the old settings to the new.
        SoundSystem::Get().Output()->RenderLoopback(0.05f);
        const std::vector<float> samples = SoundSystem::Get().Output()->RenderLoopback(0.05f);
        Loudness power;
        // Samples alternate between left and right, so each ear has half of them.
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            power.left += samples[i] * samples[i];
            power.right += samples[i + 1] * samples[i + 1];
        }
        const auto count = static_cast<float>(samples.size()) / 2;
        return {std::sqrt(power.left / count), std::sqrt(power.right / count)};
    }

    Ref<AudioSource> source = Make<AudioSource>();
};

TEST_F(AudioTest, MixerGroupsAddUpTheirDecibels) {
    source->Play();
    const float plain = Listen().left;
    ASSERT_GT(plain, 0.01f);

    Content::Provide("data/mixer.json", R"({"Master": {}, "SFX": {"parent": "Master"}, "Rewards": {"parent": "SFX"}})");
    const auto mixer = LoadResource<AudioMixer>("data/mixer.json");
    source->SetOutputGroup(LoadResource<AudioMixerGroup>("data/mixer.json#Rewards"));
    mixer->SetVolume("Master", -4);
    mixer->SetVolume("Rewards", 10);
    // The groups add up to -4 + 0 + 10 = 6 dB, and 10 to the power of 6/20 is about 2.
    EXPECT_NEAR(Listen().left / plain, 2.0f, 0.05f);

    mixer->SetVolume("SFX", -80);
    EXPECT_LT(Listen().left, 1e-5f);
}

TEST_F(AudioTest, IsHeardFromWhereItStandsOnlyWhenSpatial) {
    // Turned by 90 degrees, the listener faces +x, which puts a source on +z to its left. The pan
    // to the right decides while the sound is not spatial; afterwards the position does.
    Make<AudioListener>()->GetTransform().SetEulerAngles({0, 90, 0});
    source->GetTransform().SetPosition({0, 0, 10});
    source->SetStereoPan(1);
    source->Play();
    const Loudness panned = Listen();
    EXPECT_GT(panned.right, 4 * panned.left);

    source->SetSpatialBlend(1);
    const Loudness placed = Listen();
    EXPECT_GT(placed.left, 4 * placed.right);

    source->GetTransform().SetPosition({0, 0, source->MaxDistance()});
    EXPECT_LT(Listen().left, 1e-5f);
}

TEST_F(AudioTest, KeepsRealTimeWithoutSpeakers) {
    SoundSystem::Get().SetOutput(nullptr);
    Time::SetScale(0);
    // At double pitch the one-second clip lasts 0.5 s. With the delay it ends at 1.0 s, between
    // the checks at 0.9 and 1.1, although the time scale is 0.
    source->SetPitch(2);
    source->PlayDelayed(0.5f);
    RunFor(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheSource) {
    source->Play();
    // Playing again restarts the sound instead of adding a second one. The one-shot does add: both
    // start together, so their waves line up and give 1 + 0.5 = 1.5.
    source->Play();
    const float single = Listen().left;
    source->Play();
    source->PlayOneShot(source->Clip(), 0.5f);
    EXPECT_NEAR(Listen().left / single, 1.5f, 0.05f);

    DestroyNow(source);
    EXPECT_LT(Listen().left, 0.01f * single);
}

TEST(AudioClipTest, ReadsWavAndRefusesEveryTruncatedHeader) {
    // The s suffix keeps the zero bytes, at the first of which a plain literal would be cut off.
    // The unknown chunk has an odd length of 1, so a pad byte follows it that must be skipped to
    // find the next chunk.
    const std::string header =
        "RIFF\0\0\0\0WAVEodd \1\0\0\0x\0fmt \x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\0\0\0\4\0\x10\0data\4\0\0\0"s;
    const AudioClip clip = AudioClip::FromWav(header + "\xFF\x7F\0\x80"s);
    EXPECT_THAT(std::vector(clip.Samples().begin(), clip.Samples().end()), testing::ElementsAre(32767, -32768));
    // Four bytes in two 16-bit channels are a single frame, so the length is one frame and not
    // two.
    EXPECT_FLOAT_EQ(clip.Length(), 1.0f / 8000);

    for (std::size_t size = 0; size < header.size(); ++size) {
        EXPECT_THROW(AudioClip::FromWav(header.substr(0, size)), FormatError) << size;
    }
}

}  // namespace
}  // namespace switchback
