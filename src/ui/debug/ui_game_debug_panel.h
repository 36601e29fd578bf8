/*
 * Declares the debug panel that fills the base class's hooks with the game's actions. The private
 * methods are reached through the pointers and names bound in RegisterMethods, so a new one gets
 * no button until it is added there.
 */
#pragma once

#include "ui/debug/ui_debug_panel.h"

namespace switchback {

class GameProfile;
class LogConsole;
class NetworkSimulator;
class TogglePlus;

/// The game's cheats, and ways to try out each service by hand.
class UIGameDebugPanel : public UIDebugPanel {
public:
    void Fields(FieldVisitor& field) override;

protected:
    const std::vector<Ref<Toggle>>& Tabs() override;
    void OnAwake() override;
    void RegisterMethods() override;
    void OnDestroy() override;

private:
    void ShowConsole();
    void SpamLogWarning100000();

    void ToggleMaxFPS();
    // Label getters and checks are const and take no arguments, since the base class calls them by
    // name at every refresh.
    std::string GetToggleMaxFPSName() const;
    void ChangeSpeed();
    std::string GetChangeSpeedName() const;
    void ToggleWorldCurvature();
    void TestFlashBackShader();

    void Add5Min();
    void Add30Min();
    void AddItems();
    void UnlockAll();
    void SaveProfile();
    /// Starts over from `_playerStart` at the next launch, and quits.
    void LoadSavePlayerStart();

    void ShowInterstitialAd();
    bool CanShowInterstitialAd() const;
    void ShowRewardedVideoAd();
    bool CanShowRewardedVideoAd() const;
    void ShowBannerAd();
    void HideBannerAd();

    void TestIsGdprProtectedRegion();
    void TestShowSettingsPopup();
    void TestNotificationPermission();
    void TestNotificationIn5Sec();
    void CloudSyncSend();
    void CloudSyncSync();

    void DisconnectNetwork();
    void ReconnectNetwork();
    void SetNetworkPreset();
    std::string GetSetNetworkPresetName() const;
    void TriggerNetworkLag1S();
    void TriggerNetworkLag5S();
    void TriggerNetworkLag10S();

    // These three are handed over by Fields and must be set before the panel is created.
    Ref<LogConsole> _inGameConsoleTemplate;
    std::vector<Ref<TogglePlus>> _tabs;
    Ref<GameProfile> _playerStart;

    // Filled by the first call of Tabs.
    std::vector<Ref<Toggle>> _tabToggles;
    // The panel's own copy of the template, destroyed along with the panel.
    Ref<LogConsole> _inGameConsole;
    Ref<NetworkSimulator> _networkSimulator;
    // The preset applied last by SetNetworkPreset, or 0 before its first use.
    std::size_t _networkSimulatorPresetIndex = 0;
};

}  // namespace switchback
