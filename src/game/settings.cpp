/*
 * Reads and writes the player's choices in the preferences and pushes them to the mixer, the
 * haptics and the display. No choice is cached in the component: each getter goes back to the
 * preferences. `OnCreate` measures the screen and applies the graphics, then `OnStart` applies
 * sound and haptics and sets `_initialized`, which until then keeps `SetMusic` from acting as if
 * the player had made the choice. `OnFrame` measures again when the screen's resolution changes.
 */
#include "game/settings.h"

#include <algorithm>

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/math/scalar.h"
#include "engine/platform/haptics.h"
#include "engine/platform/localization.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "game/game.h"
#include "services/analytics/analytics.h"
#include "services/analytics/crash_report_utils.h"
#include "services/remote_config/remote_config.h"

namespace switchback {
namespace {

/// A mixer group and its volume, in decibels, while it is switched on.
struct SoundGroup {
    const char* name;
    float volume;
};

constexpr SoundGroup Master{"Master", -10.0f};
constexpr SoundGroup Background{"Background", -20.0f};
constexpr SoundGroup Effects{"SFX", 0.0f};
constexpr SoundGroup PlayerInteractions{"PlayerInteractions", 10.0f};
constexpr SoundGroup Rewards{"Rewards", 10.0f};
constexpr SoundGroup Npc{"Npc", 0.0f};

// `WidestHD` limits a width, `LowestSD` a height.
constexpr int WidestHD = 1080;
constexpr int LowestSD = 1334;
constexpr int EcoFrameRate = 45;
constexpr int FullFrameRate = 300;

// The volumes are decibels, so off cannot be 0: that is the level at which `Effects` plays when it
// is on.
void Switch(const std::shared_ptr<AudioMixer>& mixer, const SoundGroup& group, bool isOn) {
    mixer->SetVolume(group.name, isOn ? group.volume : AudioMixer::SilentVolume);
}

/// A stored setting outside 0 to `highest`, or one that is no number, is damage from outside the game. It reads as
/// the default, and the default is stored in its place so that the warning comes once.
int ReadSetting(const char* key, int highest, int defaultValue) {
    Preferences& preferences = CurrentPreferences();
    if (!preferences.HasKey(key)) {
        // A setting that was never stored is not damage: it gives the default without a warning,
        // and nothing is written.
        return defaultValue;
    }
    // Lies below every valid value, so an entry that yields this fallback fails the range check
    // just as a number out of range does.
    constexpr int Unreadable = -1;
    const int stored = preferences.GetInt(key, Unreadable);
    if (stored >= 0 && stored <= highest) {
        return stored;
    }
    LogWarning(fmt::format("The setting \"{}\" is damaged; it reads as its default, {}, and is stored so.", key,
                           defaultValue));
    preferences.SetInt(key, defaultValue);
    return defaultValue;
}

constexpr int SwitchOff = 0;
constexpr int SwitchOn = 1;

// `SwitchOn` serves as both the highest value and the default, so a switch that was never stored
// is on, and a stored 2 is reset to on.
bool ReadSwitch(const char* key) {
    return ReadSetting(key, SwitchOn, SwitchOn) == SwitchOn;
}

void WriteSwitch(const char* key, bool isOn) {
    CurrentPreferences().SetInt(key, isOn ? SwitchOn : SwitchOff);
}

/// A level that was entered with the music off never started its own.
void StartMissedMusic() {
    // Music that already plays is left alone, so switching it on twice does not start it again.
    if (GameLevel::IsLoaded() && !Game::Instance().MusicAudioSource()->IsPlaying()) {
        GameLevel::Current()->PlayMusic();
    }
}

// Converts before dividing, since whole numbers would turn 1080 / 1920 into 0.
float Ratio(int a, int b) {
    return static_cast<float>(a) / static_cast<float>(b);
}

// Narrows a wide screen to 1080 and keeps its shape: 1440 by 2960 becomes about 1080 by 2220. A
// screen at most 1080 wide, or any on an iPhone, keeps its size.
Resolution HighDefinition(Resolution screen) {
    if (screen.width <= WidestHD || CurrentDevice().platform == PlatformType::IPhone) {
        return screen;
    }
    return {WidestHD, SaturateToInt(float{WidestHD} / Ratio(screen.width, screen.height)), screen.refreshRate};
}

// Takes two thirds of the height, but no less than 1334, and scales the width to match. 1080 by
// 2220 gives 720 by 1480; 1080 by 1920 would give a height of 1280, so it becomes 1334 with a
// width of about 750.
Resolution StandardDefinition(Resolution high) {
    const int height = std::max(LowestSD, SaturateToInt(static_cast<float>(high.height) * 2.0f / 3.0f));
    return {SaturateToInt(static_cast<float>(high.width) / Ratio(high.height, height)), height, high.refreshRate};
}

}  // namespace

bool Settings::EcoModeByDefault() {
    return RemoteConfig::ParameterBoolean("eco_mode_by_default", false).Value();
}

void Settings::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_audioMixer", _audioMixer);
}

// `Switch` uses the mixer without testing it, so content that lacks one is refused here.
void Settings::CheckFields() const {
    if (!_audioMixer) {
        throw ContentError("the settings need an _audioMixer");
    }
}

void Settings::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("SetMusic", this, &Settings::SetMusic);
    operation("SetSFX", this, &Settings::SetSFX);
    operation("SetHaptic", this, &Settings::SetHaptic);
    // Bound to the variant that takes an int; `SetGraphics` then refuses a number that names no
    // quality.
    operation("SetGraphics", this, &Settings::SetGraphicsByNumber);
    operation("ChangeCurrentLanguage", this, &Settings::ChangeCurrentLanguage);
}

bool Settings::UseMusic() const {
    return ReadSwitch(MusicSaveString);
}

void Settings::SetUseMusic(bool useMusic) {
    WriteSwitch(MusicSaveString, useMusic);
}

bool Settings::UseSFX() const {
    return ReadSwitch(SFXSaveString);
}

void Settings::SetUseSFX(bool useSFX) {
    WriteSwitch(SFXSaveString, useSFX);
}

bool Settings::UseHaptics() const {
    return ReadSwitch(HapticSaveString);
}

void Settings::SetUseHaptics(bool useHaptics) {
    WriteSwitch(HapticSaveString, useHaptics);
}

Settings::GraphicsQualityType Settings::GraphicsQuality() const {
    // `High` is 2 and `Normal` is 1, so a stored 3 is damage and reads as 1.
    return static_cast<GraphicsQualityType>(ReadSetting(GraphicSaveString, static_cast<int>(GraphicsQualityType::High),
                                                        static_cast<int>(GraphicsQualityType::Normal)));
}

void Settings::SetGraphicsQuality(GraphicsQualityType quality) {
    // An unchanged quality writes nothing and raises no event. A first run at the default
    // therefore leaves the preference unstored.
    if (quality == GraphicsQuality()) {
        return;
    }
    CrashReportUtils::SetMetadata("graphics_quality", std::string(EnumName(quality)));
    CurrentPreferences().SetInt(GraphicSaveString, static_cast<int>(quality));
    // Raised once the value is stored, so a handler that asks for `GraphicsQuality` gets the new
    // one. When called from `SetGraphics`, the display still has its former settings at this
    // point.
    GraphicsQualityChanged.Raise(*this, quality);
}

void Settings::SetMusic(bool useMusic) {
    SetUseMusic(useMusic);
    Switch(_audioMixer, Background, useMusic);
    // Restoring the stored choice in `OnStart` stops here: it sets the volume, but neither starts
    // a level's music nor reports that music was turned off.
    if (!_initialized) {
        return;
    }
    if (useMusic) {
        StartMissedMusic();
    } else {
        Analytics::Instance().TryMusicOff();
    }
}

void Settings::SetSFX(bool useSFX) {
    SetUseSFX(useSFX);
    Switch(_audioMixer, Effects, useSFX);
}

void Settings::SetHaptic(bool useHaptics) {
    SetUseHaptics(useHaptics);
    Haptics::SetEnabled(useHaptics);
}

void Settings::SetGraphics(GraphicsQualityType type) {
    // A cast from int can hold a value without an enumerator. It is refused before anything is
    // stored or applied.
    if (EnumName(type).empty()) {
        throw NotSupportedError(fmt::format("Graphics quality {} is not implemented.", static_cast<int>(type)));
    }
    SetGraphicsQuality(type);

    const bool isEco = type == GraphicsQualityType::Eco;
    DisplaySettings& display = CurrentDevice().display;
    display.targetFrameRate = isEco ? EcoFrameRate : FullFrameRate;
    // Reads the quality back from the preferences, so it has to come after `SetGraphicsQuality`.
    ApplyResolution();
    display.shadows = isEco ? ShadowMode::None : ShadowMode::Hard;
    display.verticalSyncCount = 0;
}

// Background music comes back only if the player has it on. The other three groups have no setting
// of their own and simply follow `useSound`; `Effects` is left as it is.
void Settings::SetChangingLevelSounds(bool useSound) {
    Switch(_audioMixer, Background, useSound && UseMusic());
    for (const SoundGroup& group : {PlayerInteractions, Rewards, Npc}) {
        Switch(_audioMixer, group, useSound);
    }
}

void Settings::ChangeCurrentLanguage(const std::string& languageCode) {
    // Choosing the current language again raises no event.
    if (Localization::Get().CurrentLanguageCode() != languageCode) {
        Localization::Get().SetCurrentLanguageCode(languageCode);
        CurrentLanguageChanged.Raise(*this, languageCode);
    }
}

void Settings::RemoteConfigReady() {
    if (EcoModeByDefault()) {
        // Goes through the storing setter, so `Eco` also replaces the player's stored quality.
        SetGraphics(GraphicsQualityType::Eco);
    }
}

void Settings::OnCreate() {
    // Has to come first: `SetGraphics` below applies one of the two sizes worked out here.
    MeasureScreen();
    RemoteConfig::Ready().Subscribe(this, &Settings::RemoteConfigReady);
    SetGraphics(GraphicsQuality());
}

void Settings::OnStart() {
    Switch(_audioMixer, Master, true);
    SetMusic(UseMusic());
    SetSFX(UseSFX());
    SetHaptic(UseHaptics());
    // Set last, so that the `SetMusic` call above still counts as a restore.
    _initialized = true;
}

void Settings::OnFrame() {
    // Unlike a phone's screen, a window can change its size.
    if (CurrentDevice().screen.CurrentResolution() != _measuredScreen) {
        MeasureScreen();
        // Only the resolution depends on the screen's size; frame rate and shadows stay as they
        // were set.
        ApplyResolution();
    }
}

void Settings::OnDestroy() {
    if (Application::IsEditor()) {
        Localization::Get().SetCurrentLanguageCode(std::string(Localization::FirstLanguageCode));
    }
}

void Settings::MeasureScreen() {
    _measuredScreen = CurrentDevice().screen.CurrentResolution();
    // The order matters: each size is derived from the one before it, the standard one from the
    // high one and not from the screen.
    _hdResolution = HighDefinition(_measuredScreen);
    _sdResolution = StandardDefinition(_hdResolution);
}

void Settings::ApplyResolution() const {
    DisplaySettings& display = CurrentDevice().display;
    // `Eco` and `Normal` share the smaller size; they differ in frame rate and shadows.
    display.resolution = GraphicsQuality() == GraphicsQualityType::High ? _hdResolution : _sdResolution;
    display.fullScreen = true;
}

}  // namespace switchback
