#include "game/settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/crash_metadata.h"
#include "engine/platform/haptics.h"
#include "support/game_test.h"

namespace switchback {
namespace {

using Quality = Settings::GraphicsQualityType;

class SettingsTest : public GameTest {
protected:
    static Settings& GameSettings() { return *Game::Instance().Settings(); }
    static float VolumeOf(const std::string& group) {
        return LoadResource<AudioMixer>("data/mixer.json")->Volume(group);
    }
};

TEST_F(SettingsTest, ResolutionsFollowTheScreen) {
    const Ref<Settings> settings = Build(R"({"Settings": {"_audioMixer": "data/mixer.json"}})")->Find<Settings>();
    struct Case {
        Resolution screen, high, standard;
    };
    for (const auto& [screen, high, standard] : {Case{{1440, 3200, 60}, {1080, 2400, 60}, {720, 1600, 60}},
                                                 Case{{1080, 1920, 60}, {1080, 1920, 60}, {750, 1334, 60}},
                                                 Case{{720, 1600, 60}, {720, 1600, 60}, {600, 1334, 60}}}) {
        CurrentDevice().screen = {.width = screen.width, .height = screen.height};
        Step();
        EXPECT_EQ(settings->HDResolution(), high);
        EXPECT_EQ(CurrentDevice().display.resolution, standard);
    }
}

TEST_F(SettingsTest, AreAppliedAgainAfterARestart) {
    StartGame(R"({"NormalLevel": {"_music": "sounds/loop_wind.wav"}})");
    EXPECT_TRUE(Game::Instance().MusicAudioSource()->IsPlaying());
    Object listener;
    int changeCount = 0;
    GameSettings().GraphicsQualityChanged.Subscribe(listener, [&] { ++changeCount; });
    GameSettings().SetGraphics(Quality::Eco);
    GameSettings().SetGraphics(Quality::Eco);
    EXPECT_THROW(GameSettings().SetGraphics(static_cast<Quality>(3)), NotSupportedError);
    EXPECT_EQ(changeCount, 1);
    EXPECT_EQ(CrashMetadata::Values().at("graphics_quality"), "Eco");
    GameSettings().SetMusic(false);
    GameSettings().SetHaptic(false);

    SaveAndRestartGame();
    EXPECT_EQ(CurrentDevice().display.shadows, ShadowMode::None);
    EXPECT_EQ(CurrentDevice().display.targetFrameRate, 45);
    EXPECT_FALSE(Haptics::Enabled());
    EXPECT_EQ(VolumeOf("Background"), -80);
    EXPECT_EQ(VolumeOf("Rewards"), 10);

    EXPECT_FALSE(Game::Instance().MusicAudioSource()->IsPlaying());
    GameSettings().SetMusic(true);
    EXPECT_TRUE(Game::Instance().MusicAudioSource()->IsPlaying());
}

TEST_F(SettingsTest, TheRemoteConfigurationCanForceEcoMode) {
    std::string services = Content::Read("templates/managers/services.json");
    services.insert(services.find('[', services.find("_testConfig")) + 1,
                    R"({"Key": "eco_mode_by_default", "Value": "true"})");
    Content::Provide("templates/managers/services.json", services);
    StartGame();
    EXPECT_TRUE(RunUntil([] { return GameSettings().GraphicsQuality() == Quality::Eco; }, 5));
}

}  // namespace
}  // namespace switchback
