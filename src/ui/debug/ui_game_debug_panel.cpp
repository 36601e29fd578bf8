/*
 * Supplies the debug panel with the game's own actions, from time, items and saves to ads,
 * privacy, notifications, cloud sync and network conditions. RegisterMethods ties the actions to
 * tabs and to the getters and checks that their buttons name; the base class then calls them on
 * clicks and refreshes. The actions keep little state here and read the current value from the
 * game, device or service they change. Calls that return a task are handed to
 * TaskExtender::ManageExceptions, since a button's action does not await them. OnAwake makes the
 * console and the network simulator after registration but before a button can be clicked.
 */
#include "ui/debug/ui_game_debug_panel.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/platform/log_console.h"
#include "engine/platform/network_simulator.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "foundation/timing/task_extender.h"
#include "game/data/game_resources.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "game/profile/game_profile.h"
#include "presentation/camera/game_camera.h"
#include "presentation/screen/camera_post_process.h"
#include "services/account/cloud_sync.h"
#include "services/account/data_privacy.h"
#include "services/ads/ads.h"
#include "services/ads/banners.h"
#include "services/notification.h"
#include "ui/kit/toggle_plus.h"
#include "world/items/item_data.h"

namespace switchback {
namespace {

// Actions without a tab of their own go on the last one, "Services".
constexpr int GameTab = 0;
// The indices are places in `_tabs`, so the toggles must be listed in the order game, items,
// network, save, with the last tab after them.
constexpr int ItemsTab = 1;
constexpr int NetworkTab = 2;
constexpr int SaveTab = 3;

constexpr int SpamCount = 100000;
constexpr int SpamLength = 157;
constexpr int GiftCount = 999;
constexpr int SecondsPerMinute = 60;
// ChangeSpeed goes back to normal speed rather than pass this.
constexpr float FastestTimeScale = 8.0f;
constexpr float TransitionSeconds = 1.0f;
constexpr const char* AdPlacement = "Debug";

// Finds the first rate that is not below the current one and returns the one after it: 30 gives
// 45, and 25 also gives 45. The loop leaves out the last rate, so 300, or anything else above 45,
// such as 60, starts again at 10. A value up to 10, negative ones included, gives 20.
int NextFrameRate(int frameRate) {
    constexpr std::array Rates{10, 20, 30, 45, 300};
    for (std::size_t i = 0; i + 1 < Rates.size(); ++i) {
        if (frameRate <= Rates[i]) {
            return Rates[i + 1];
        }
    }
    return Rates.front();
}

// The end line appears only once the request is answered. If the request throws, that line is
// missing and the exception travels in the task to the caller.
Task<> LogPermissionRequest() {
    LogInfo("TestNotificationPermission Start");
    const bool isGranted = co_await Notification::Instance().RequestPermission();
    LogInfo(fmt::format("TestNotificationPermission End, granted: {}", isGranted ? "True" : "False"));
}

}  // namespace

void UIGameDebugPanel::Fields(FieldVisitor& field) {
    // Without this call the visitor would miss the panel and the button template, which the base
    // class cannot work without.
    UIDebugPanel::Fields(field);
    field("_inGameConsoleTemplate", _inGameConsoleTemplate);
    field("_tabs", _tabs);
    field("_playerStart", _playerStart);
}

// Collects the plain toggles on first use and keeps them, because the base class takes a reference
// and asks again for each button at every refresh. Later changes to `_tabs` are not picked up.
const std::vector<Ref<Toggle>>& UIGameDebugPanel::Tabs() {
    if (_tabToggles.empty()) {
        for (const Ref<TogglePlus>& tab : _tabs) {
            _tabToggles.push_back(tab->Toggle());
        }
    }
    return _tabToggles;
}

// Runs after RegisterMethods, which may therefore bind methods that use the console or the
// simulator but must not call them.
void UIGameDebugPanel::OnAwake() {
    UIDebugPanel::OnAwake();
    _inGameConsole = MakeCopy(_inGameConsoleTemplate);
    // Gives the copy exactly the template's name, whatever copying made of it.
    _inGameConsole->Owner().SetName(_inGameConsoleTemplate->Name());
    _networkSimulator = Owner().Attach<NetworkSimulator>();
}

// The first string is the name that attributes look up and, without a Name or NameGetter, the
// source of the label. No action sets an Order, so within a tab the buttons follow the order of
// these calls. Actions without a TabIndex fall to the last tab.
void UIGameDebugPanel::RegisterMethods() {
    using Self = UIGameDebugPanel;
    AddAction("ShowConsole", &Self::ShowConsole);
    AddAction("SpamLogWarning100000", &Self::SpamLogWarning100000);
    AddAction("TestIsGdprProtectedRegion", &Self::TestIsGdprProtectedRegion);
    AddAction("TestShowSettingsPopup", &Self::TestShowSettingsPopup);
    AddAction("SaveProfile", &Self::SaveProfile, {.TabIndex = SaveTab});
    // The getter's name must match an AddMethod entry below, letter for letter. A mismatch still
    // compiles and shows up only as a warning when the button is refreshed.
    AddAction("ToggleMaxFPS", &Self::ToggleMaxFPS, {.NameGetter = "GetToggleMaxFPSName", .TabIndex = GameTab});
    AddAction("ToggleWorldCurvature", &Self::ToggleWorldCurvature, {.TabIndex = GameTab});
    AddAction("Add5Min", &Self::Add5Min, {.Name = "+5min", .TabIndex = GameTab});
    AddAction("Add30Min", &Self::Add30Min, {.Name = "+30min", .TabIndex = GameTab});
    AddAction("AddItems", &Self::AddItems, {.TabIndex = ItemsTab});
    AddAction("UnlockAll", &Self::UnlockAll, {.TabIndex = GameTab});
    AddAction("ChangeSpeed", &Self::ChangeSpeed, {.NameGetter = "GetChangeSpeedName", .TabIndex = GameTab});
    AddAction("TestFlashBackShader", &Self::TestFlashBackShader,
              {.Name = "Enable/Disable FlashBack", .TabIndex = GameTab});
    // The check runs at each refresh and not each frame, so the button may stay disabled for a
    // while after an ad has become available.
    AddAction("ShowInterstitialAd", &Self::ShowInterstitialAd, {.Validate = "CanShowInterstitialAd"});
    AddAction("ShowRewardedVideoAd", &Self::ShowRewardedVideoAd, {.Validate = "CanShowRewardedVideoAd"});
    AddAction("ShowBannerAd", &Self::ShowBannerAd);
    AddAction("HideBannerAd", &Self::HideBannerAd);
    AddAction("TestNotificationPermission", &Self::TestNotificationPermission);
    AddAction("TestNotificationIn5Sec", &Self::TestNotificationIn5Sec);
    AddAction("CloudSyncSend", &Self::CloudSyncSend);
    AddAction("CloudSyncSync", &Self::CloudSyncSync);
    AddAction("DisconnectNetwork", &Self::DisconnectNetwork, {.TabIndex = NetworkTab});
    AddAction("ReconnectNetwork", &Self::ReconnectNetwork, {.TabIndex = NetworkTab});
    AddAction("SetNetworkPreset", &Self::SetNetworkPreset,
              {.NameGetter = "GetSetNetworkPresetName", .TabIndex = NetworkTab});
    AddAction("TriggerNetworkLag1S", &Self::TriggerNetworkLag1S, {.Name = "1s Network Lag", .TabIndex = NetworkTab});
    AddAction("TriggerNetworkLag5S", &Self::TriggerNetworkLag5S, {.Name = "5s Network Lag", .TabIndex = NetworkTab});
    AddAction("TriggerNetworkLag10S", &Self::TriggerNetworkLag10S, {.Name = "10s Network Lag", .TabIndex = NetworkTab});
    AddAction("LoadSavePlayerStart", &Self::LoadSavePlayerStart, {.TabIndex = SaveTab});

    // These may come after the actions that name them, because names are looked up only at a
    // refresh. NameGetter methods must return std::string and Validate methods bool.
    AddMethod("GetToggleMaxFPSName", &Self::GetToggleMaxFPSName);
    AddMethod("GetChangeSpeedName", &Self::GetChangeSpeedName);
    AddMethod("GetSetNetworkPresetName", &Self::GetSetNetworkPresetName);
    AddMethod("CanShowInterstitialAd", &Self::CanShowInterstitialAd);
    AddMethod("CanShowRewardedVideoAd", &Self::CanShowRewardedVideoAd);
}

void UIGameDebugPanel::OnDestroy() {
    // The console is empty when the base class destroyed the panel before OnAwake, as it does
    // outside a debug build.
    if (_inGameConsole) {
        Destroy(_inGameConsole->Owner());
    }
}

void UIGameDebugPanel::ShowConsole() {
    const PlatformType platform = CurrentDevice().platform;
    // The editor is tested first, so it gets this message whatever platform the device reports.
    if (Application::IsEditor()) {
        LogInfo("In-game console is only supported on Android and iOS");
    } else if (platform == PlatformType::Android || platform == PlatformType::IPhone) {
        // The panel closes before the console opens, so the two are not up together.
        Hide();
        _inGameConsole->Show();
    } else {
        LogWarning(fmt::format("In-game console not supported on {}, only on Android and iOS", EnumName(platform)));
    }
}

void UIGameDebugPanel::SpamLogWarning100000() {
    // One 'A' and 156 times 'a' make 157 characters. All 100000 warnings are logged within this
    // one call, so the frame does not go on until they are done.
    const std::string text = 'A' + std::string(SpamLength - 1, 'a');
    for (int i = 0; i < SpamCount; ++i) {
        LogWarning(text);
    }
}

void UIGameDebugPanel::ToggleMaxFPS() {
    // A reference, so that the assignment below changes the device's setting and not a copy.
    int& frameRate = CurrentDevice().display.targetFrameRate;
    frameRate = NextFrameRate(frameRate);
}

std::string UIGameDebugPanel::GetToggleMaxFPSName() const {
    return fmt::format("MAX FPS: {}", CurrentDevice().display.targetFrameRate);
}

// Doubles the speed from 1 to 2, 4 and 8; the next step would be 16, which is over the limit, so
// it returns to 1. A scale of 0 stays 0.
void UIGameDebugPanel::ChangeSpeed() {
    const float doubled = Time::Scale() * 2.0f;
    Time::SetScale(doubled > FastestTimeScale ? 1.0f : doubled);
}

std::string UIGameDebugPanel::GetChangeSpeedName() const {
    // Rounding first takes halves away from zero, so 2.5 reads as 3, where the format alone would
    // give 2.
    return fmt::format("Change Speed (×{:.0f})", std::round(Time::Scale()));
}

void UIGameDebugPanel::ToggleWorldCurvature() {
    GameCamera& camera = GameCamera::Instance();
    camera.SetCurvature(!camera.UsesWorldCurvature(), TransitionSeconds);
}

// The effect's own enabled flag decides, so a click also ends a flashback that was started
// elsewhere.
void UIGameDebugPanel::TestFlashBackShader() {
    CameraPostProcess& effect = *GameCamera::Instance().PostProcess();
    if (effect.Enabled()) {
        effect.EndFlashback(TransitionSeconds);
    } else {
        effect.StartFlashback(TransitionSeconds);
    }
}

// The game is given seconds: 5 * 60 = 300 here, and 30 * 60 = 1800 in Add30Min.
void UIGameDebugPanel::Add5Min() {
    Game::Instance().FastForwardTime(5 * SecondsPerMinute);
}

void UIGameDebugPanel::Add30Min() {
    Game::Instance().FastForwardTime(30 * SecondsPerMinute);
}

// Gives 999 of each item in the game's resources to the current player, so a player must exist.
void UIGameDebugPanel::AddItems() {
    PlayerInventory& inventory = Game::Instance().Player()->Inventory();
    for (const Ref<ItemData>& item : GameResources::Instance().ItemDatas()) {
        inventory.AddItems(*item, GiftCount, /*force=*/true);
    }
}

// Works on the current normal level, so one must be running.
void UIGameDebugPanel::UnlockAll() {
    NormalLevel::Current()->UnlockAll();
}

void UIGameDebugPanel::SaveProfile() {
    Game::Instance().SaveProfile(/*force=*/true);
}

void UIGameDebugPanel::LoadSavePlayerStart() {
    const std::shared_ptr<GameProfile> profile = _playerStart->Copy();
    // The version goes on the copy, so `_playerStart` keeps its own.
    profile->Version = Application::Version();
    // Nothing is thrown away before its replacement is on the disk.
    if (GameProfile::SaveFile(*profile)) {
        GameProfile::DeleteFile(GameProfile::FileName);
        // This also resets every DebugMode, whose position is kept in the same preferences.
        CurrentPreferences().DeleteAll();
        // The running game still holds the old progress, so it is told not to save on the way out.
        Game::Instance().Quit(/*dontSave=*/true);
    }
}

// Does not ask again whether an ad can be shown; the button's Validate did so at the last refresh.
void UIGameDebugPanel::ShowInterstitialAd() {
    TaskExtender::ManageExceptions(Ads::Instance().ShowInterstitial(AdPlacement));
}

bool UIGameDebugPanel::CanShowInterstitialAd() const {
    return Ads::Instance().CanShowInterstitial();
}

void UIGameDebugPanel::ShowRewardedVideoAd() {
    TaskExtender::ManageExceptions(Ads::Instance().ShowRewardedVideo(AdPlacement));
}

bool UIGameDebugPanel::CanShowRewardedVideoAd() const {
    return Ads::Instance().CanShowRewardedVideo();
}

void UIGameDebugPanel::ShowBannerAd() {
    // Left running, it would take the banner down again at once.
    Game::Instance().Banners()->SetEnabled(false);
    TaskExtender::ManageExceptions(Ads::Instance().ShowBanner());
}

void UIGameDebugPanel::HideBannerAd() {
    // Neither banner action switches this component on again, so after either one the banner is
    // left to these two buttons.
    Game::Instance().Banners()->SetEnabled(false);
    Ads::Instance().HideBanner();
}

void UIGameDebugPanel::TestIsGdprProtectedRegion() {
    LogInfo(
        fmt::format("IsGdprProtectedRegion = {}", DataPrivacy::Instance().IsGdprProtectedRegion() ? "True" : "False"));
}

void UIGameDebugPanel::TestShowSettingsPopup() {
    TaskExtender::ManageExceptions(DataPrivacy::Instance().ShowSettingsPopup());
}

// The outcome is seen only in the log, through the start and end lines.
void UIGameDebugPanel::TestNotificationPermission() {
    TaskExtender::ManageExceptions(LogPermissionRequest());
}

// Requesting the permission is a separate step, under TestNotificationPermission.
void UIGameDebugPanel::TestNotificationIn5Sec() {
    Notification::Instance().Schedule("Title", "Message", TimeSpan::FromSeconds(5));
}

void UIGameDebugPanel::CloudSyncSend() {
    TaskExtender::ManageExceptions(CloudSync::Instance().Send());
}

void UIGameDebugPanel::CloudSyncSync() {
    TaskExtender::ManageExceptions(CloudSync::Instance().Sync());
}

void UIGameDebugPanel::DisconnectNetwork() {
    _networkSimulator->Disconnect();
}

void UIGameDebugPanel::ReconnectNetwork() {
    _networkSimulator->Reconnect();
}

// Steps before applying. The index starts at 0, so with four presets the clicks apply 1, 2, 3 and
// then 0. There must be at least one preset, or the remainder would divide by zero.
void UIGameDebugPanel::SetNetworkPreset() {
    const std::span<const NetworkPreset> presets = NetworkSimulator::Presets();
    _networkSimulatorPresetIndex = (_networkSimulatorPresetIndex + 1) % presets.size();
    _networkSimulator->ApplyPreset(presets[_networkSimulatorPresetIndex]);
}

// Asks the simulator and not the index, which is 0 even before a preset has been applied here.
std::string UIGameDebugPanel::GetSetNetworkPresetName() const {
    const std::optional<NetworkPreset>& preset = _networkSimulator->CurrentPreset();
    return fmt::format("Current Network: {}", preset ? preset->name : "None");
}

// The lag is given in seconds, here and in the two methods below, and matches the button labels.
void UIGameDebugPanel::TriggerNetworkLag1S() {
    _networkSimulator->TriggerLagSpike(1.0f);
}

void UIGameDebugPanel::TriggerNetworkLag5S() {
    _networkSimulator->TriggerLagSpike(5.0f);
}

void UIGameDebugPanel::TriggerNetworkLag10S() {
    _networkSimulator->TriggerLagSpike(10.0f);
}

}  // namespace switchback
