/*
 * Checks that stored preferences reach the display, the audio mixer and the haptics, and that they
 * outlast damage and a restart. Some tests build a bare Settings component on a scene object,
 * others start the whole game and use its own settings. Either way a preferences file or a
 * template has to be in place before that start, because the settings take their first values from
 * it. The results are then read where they take effect, and read again from the file on disk.
 */
#include "game/settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/platform/crash_metadata.h"
#include "engine/platform/haptics.h"
#include "support/game_test.h"

namespace switchback {
namespace {

using Quality = Settings::GraphicsQualityType;

class SettingsTest : public GameTest {
protected:
    static Settings& GameSettings() { return *Game::Instance().Settings(); }
    // Reads the mixer through the same path that the settings are given, so it sees their changes
    // only because loading that path again yields the same mixer.
    static float VolumeOf(const std::string& group) {
        return LoadResource<AudioMixer>("data/mixer.json")->Volume(group);
    }
};

TEST_F(SettingsTest, ResolutionsFollowTheScreen) {
    const Ref<Settings> settings = Build(R"({"Settings": {"_audioMixer": "data/mixer.json"}})")->Find<Settings>();
    struct Case {
        Resolution screen, high, standard;
    };
    // Each expected size keeps the proportions of the screen and is no larger than it. A 1440 by
    // 3200 screen brought down to 1080 wide is 3200 * 1080 / 1440 = 2400 high. At 1334 high, a
    // 1080 by 1920 screen is 1334 * 1080 / 1920 = 750.4 wide, cut to 750.
    for (const auto& [screen, high, standard] : {Case{{1440, 3200, 60}, {1080, 2400, 60}, {720, 1600, 60}},
                                                 Case{{1080, 1920, 60}, {1080, 1920, 60}, {750, 1334, 60}},
                                                 Case{{720, 1600, 60}, {720, 1600, 60}, {600, 1334, 60}}}) {
        // The screen changes under settings that already exist, so the new sizes have to be picked
        // up during the next frame and not just when the component is built.
        CurrentDevice().screen = {.width = screen.width, .height = screen.height};
        Step();
        EXPECT_EQ(settings->HDResolution(), high);
        EXPECT_EQ(CurrentDevice().display.resolution, standard);
    }
}

TEST_F(SettingsTest, ADamagedValueReadsAsItsDefaultAndIsStoredSo) {
    // Every setting away from its default, so that a default can only come from the damaged one.
    const std::map<std::string, int> kept{{"UseMusic", 0}, {"UseSFX", 0}, {"UseHaptics", 0}, {"GraphicType", 0}};
    // The reverse of the stored values, key by key, so a setting that fell back can't be mistaken
    // for one that was kept.
    const std::map<std::string, int> defaults{{"UseMusic", 1}, {"UseSFX", 1}, {"UseHaptics", 1}, {"GraphicType", 1}};
    struct Case {
        const char* key;
        const char* damaged;
    };
    // The values are out of range, of the wrong type, fractional or too big. 4294967296 is 2 to
    // the power of 32, so cut to 32 bits it would become 0 and pass for a valid quality. Likewise
    // 1.5 would be cut to 1. A UseMusic of 2 would read as true, which is also the default, so
    // there it is the value on disk that tells repair from mere acceptance.
    for (const auto& [damagedKey, damaged] :
         {Case{"GraphicType", "7"}, Case{"GraphicType", "-1"}, Case{"GraphicType", "4294967296"},
          Case{"GraphicType", R"("High")"}, Case{"GraphicType", "1e400"}, Case{"UseMusic", "2"},
          Case{"UseMusic", "99999999999999999999"}, Case{"UseSFX", "-1"}, Case{"UseSFX", "1.5"},
          Case{"UseHaptics", R"("off")"}, Case{"UseHaptics", "-1e400"}}) {
        SCOPED_TRACE(fmt::format("{}: {}", damagedKey, damaged));
        // The file is written after the restart and before the build, so each case starts afresh
        // and the new settings meet the damage at their first read.
        Restart();
        // The object is left open here. Each entry below brings its own leading comma, and the
        // closing brace is added when the file is written.
        std::string file = R"({"Other": "kept")";
        for (const auto& [key, value] : kept) {
            // The damaged text goes in as raw JSON, which is why the string cases carry their own
            // quotes.
            file += fmt::format(R"(, "{}": {})", key, key == damagedKey ? damaged : std::to_string(value));
        }
        const std::string path = Path::Join(DataDirectory(), "preferences.json");
        CurrentDevice().files->Write(path, file + "}");
        // Marks where this case begins in the log, so that warnings from earlier cases don't
        // count.
        const std::size_t lineCount = LogLines().size();

        const Ref<Settings> settings = Build(R"({"Settings": {"_audioMixer": "data/mixer.json"}})")->Find<Settings>();
        Step();
        const std::map<std::string, int> read{{"UseMusic", settings->UseMusic()},
                                              {"UseSFX", settings->UseSFX()},
                                              {"UseHaptics", settings->UseHaptics()},
                                              {"GraphicType", static_cast<int>(settings->GraphicsQuality())}};
        // A separate Preferences object reads the file itself, so it shows what was really saved.
        // The fallback of -1 equals no expected value, so a key that was dropped from the file
        // fails the check too.
        Preferences onDisk(CurrentDevice().files, path);
        for (const auto& [key, value] : kept) {
            const int expected = key == damagedKey ? defaults.at(key) : value;
            EXPECT_EQ(read.at(key), expected) << key;
            EXPECT_EQ(onDisk.GetInt(key, -1), expected) << key;
        }
        // Repairing one setting must not cost the file a key that the settings know nothing about.
        EXPECT_EQ(onDisk.GetString("Other"), "kept");
        const auto warnings =
            std::count_if(LogLines().begin() + static_cast<std::ptrdiff_t>(lineCount), LogLines().end(),
                          [&](const std::string& line) {
                              return line.find(fmt::format(R"("{}" is damaged)", damagedKey)) != std::string::npos;
                          });
        EXPECT_EQ(warnings, 1);

        // Taken from the value just read, so the display checks follow whichever quality the case
        // ended with.
        const bool isEco = read.at("GraphicType") == static_cast<int>(Quality::Eco);
        const DisplaySettings& display = CurrentDevice().display;
        EXPECT_EQ(display.targetFrameRate, isEco ? 45 : 300);
        EXPECT_EQ(display.shadows, isEco ? ShadowMode::None : ShadowMode::Hard);
        EXPECT_EQ(display.resolution, settings->SDResolution());
        EXPECT_EQ(display.verticalSyncCount, 0);
        // Off means -80 for both groups, but on means a different level for each: -20 for the
        // music and 0 for the effects.
        EXPECT_EQ(VolumeOf("Background"), read.at("UseMusic") ? -20 : -80);
        EXPECT_EQ(VolumeOf("SFX"), read.at("UseSFX") ? 0 : -80);
        EXPECT_EQ(Haptics::Enabled(), read.at("UseHaptics") != 0);
    }
}

// 1e400 is past the largest double, about 1.8e308, so a parser may refuse it outright. If that
// made the whole file unreadable, the playing time and the other counters would be lost with it,
// so this goes through a full start, save and restart.
TEST_F(SettingsTest, ANumberBeyondADoubleSpoilsOnlyItsOwnSetting) {
    const std::string path = Path::Join(DataDirectory(), "preferences.json");
    CurrentDevice().files->Write(
        path,
        R"({"UseMusic":0,"CurrentGameplayTime":"86400","Analytics.AdInterstitialWatched":3,"GraphicType":1e400})");
    StartGame();
    SaveAndRestartGame();

    EXPECT_EQ(GameSettings().GraphicsQuality(), Quality::Normal);
    EXPECT_EQ(VolumeOf("Background"), -80);
    Preferences onDisk(CurrentDevice().files, path);
    EXPECT_EQ(onDisk.GetInt("UseMusic", -1), 0);
    EXPECT_EQ(onDisk.GetInt("GraphicType", -1), static_cast<int>(Quality::Normal));
    EXPECT_EQ(onDisk.GetInt("Analytics.AdInterstitialWatched", -1), 3);
    // Only a lower bound, because playing during the test may add time. The fallback "0" gives
    // std::stoll a number to parse if the key is gone, so the check fails instead of throwing.
    EXPECT_GE(std::stoll(onDisk.GetString("CurrentGameplayTime", "0")), 86400);
}

TEST_F(SettingsTest, AreAppliedAgainAfterARestart) {
    StartGame(R"({"NormalLevel": {"_music": "sounds/loop_wind.wav"}})");
    EXPECT_TRUE(Game::Instance().MusicAudioSource()->IsPlaying());
    Object listener;
    int changeCount = 0;
    GameSettings().GraphicsQualityChanged.Subscribe(listener, [&] { ++changeCount; });
    GameSettings().SetGraphics(Quality::Eco);
    // Setting the same quality again must not raise the event, and neither must the rejected value
    // after it, so the count stays at 1.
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
    // Turning the music off leaves the other groups at their own levels.
    EXPECT_EQ(VolumeOf("Rewards"), 10);

    // With the music off from the start, the source isn't merely muted but idle, so switching it
    // on has to start playback as well as restore the volume.
    EXPECT_FALSE(Game::Instance().MusicAudioSource()->IsPlaying());
    GameSettings().SetMusic(true);
    EXPECT_TRUE(Game::Instance().MusicAudioSource()->IsPlaying());
}

TEST_F(SettingsTest, TheRemoteConfigurationCanForceEcoMode) {
    std::string services = Content::Read("templates/managers/services.json");
    // The search for the bracket begins at the key, so lists earlier in the template are passed
    // over. The new entry has no trailing comma, so the text stays valid JSON only while that list
    // is otherwise empty.
    services.insert(services.find('[', services.find("_testConfig")) + 1,
                    R"({"Key": "eco_mode_by_default", "Value": "true"})");
    Content::Provide("templates/managers/services.json", services);
    StartGame();
    // Polled over several frames, since the configured value needn't have arrived by the time the
    // game has started.
    EXPECT_TRUE(RunUntil([] { return GameSettings().GraphicsQuality() == Quality::Eco; }, 5));
}

}  // namespace
}  // namespace switchback
