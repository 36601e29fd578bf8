/*
 * Spaces interstitials with a single countdown, `_cooldown`, that `OnFrame` runs down to zero. It
 * is set at creation and raised when the service's events report a successful interstitial or
 * rewarded video. `TryShow` goes no further while the switch is off or an attempt is running;
 * `Attempt` then checks the countdown and the service, saves the profile and requests the ad. The
 * durations are remote parameters, with defaults from the authored fields in the editor and from
 * constants on a device.
 */
#include "services/ads/interstitials.h"

#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "game/game.h"
#include "services/ads/ads.h"

namespace switchback {

void Interstitials::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_enabledDefault", _enabledDefault);
    field("_cooldownAfterRvDefault", _cooldownAfterRvDefault);
    field("_cooldownAfterIsDefault", _cooldownAfterIsDefault);
    field("_cooldownAfterSessionStartDefault", _cooldownAfterSessionStartDefault);
    field("_delayWhileBuildingDefault", _delayWhileBuildingDefault);
}

bool Interstitials::EnabledDefault() const {
    return Application::IsEditor() && _enabledDefault;
}

float Interstitials::CooldownAfterRvDefault() const {
    return Application::IsEditor() ? _cooldownAfterRvDefault : DeviceCooldownAfterRv;
}

float Interstitials::CooldownAfterIsDefault() const {
    return Application::IsEditor() ? _cooldownAfterIsDefault : DeviceCooldownAfterIs;
}

float Interstitials::CooldownAfterSessionStartDefault() const {
    return Application::IsEditor() ? _cooldownAfterSessionStartDefault : DeviceCooldownAfterSessionStart;
}

float Interstitials::DelayWhileBuildingDefault() const {
    return Application::IsEditor() ? _delayWhileBuildingDefault : DeviceDelayWhileBuilding;
}

void Interstitials::OnCreate() {
    Ads& ads = Ads::Instance();
    ads.InterstitialShown.Subscribe(this, [this](bool success) {
        if (success) {
            // Dereferences a parameter that is created further down, so no ad may report its end
            // before `OnCreate` is through.
            ApplyCooldown(*_cooldownAfterIs);
        }
    });
    ads.RewardedVideoShown.Subscribe(this, [this](bool success) {
        if (success) {
            ApplyCooldown(*_cooldownAfterRv);
        }
    });

    // The remote configuration knows the keys with this spelling.
    _enabled.emplace("interstitial_enabled", EnabledDefault());
    _cooldownAfterRv.emplace("intersititial_cooldown_after_rv", CooldownAfterRvDefault());
    _cooldownAfterIs.emplace("intersititial_cooldown_after_is", CooldownAfterIsDefault());
    _cooldownAfterSessionStart.emplace("intersititial_cooldown_after_sessionstart", CooldownAfterSessionStartDefault());
    _delayWhileBuilding.emplace("intersititial_delay_while_building", DelayWhileBuildingDefault());

    // Counts down from the value at hand first, since the remote configuration may not be ready;
    // the routine then corrects it.
    ApplyCooldown(*_cooldownAfterSessionStart);
    StartRoutine(AdoptRemoteStartCooldown());
}

Routine Interstitials::AdoptRemoteStartCooldown() {
    const double startTime = Time::Now();
    co_await Until([] { return RemoteConfig::Instance().IsReady(); });
    // Assigns directly, because `ApplyCooldown` could not adopt a remote value shorter than the
    // default. The time already waited is taken off: 300 seconds that arrive after 4 leave 296,
    // and a value already outlived leaves 0.
    _cooldown = std::max(0.0f, _cooldownAfterSessionStart->Value() - static_cast<float>(Time::Now() - startTime));
}

void Interstitials::OnFrame() {
    _cooldown = std::max(0.0f, _cooldown - Time::Delta());
}

void Interstitials::ApplyCooldown(float value) {
    // With 500 seconds left, a cooldown of 160 changes nothing; with 100 left, it becomes 160.
    _cooldown = std::max(_cooldown, value);
}

void Interstitials::TryShow(const std::string& id, bool forceShow) {
    Ads::Log("Try show Interstitial");
    if (Enabled() && !_tryShowRoutine.IsRunning()) {
        _tryShowRoutine = StartRoutine(Attempt(id, forceShow));
    }
}

Routine Interstitials::Attempt(std::string id, bool forceShow) {
    if ((_cooldown > 0 && !forceShow) || !Ads::Instance().CanShowInterstitial()) {
        co_return;
    }
    // Comes after the checks, so a refused attempt does not save, and before the request, so the
    // save is asked for ahead of the ad.
    Game::Instance().SaveProfile(false);
    // The answer is not awaited here. It comes back through `InterstitialShown`, where a success
    // sets the next cooldown.
    Ads::Instance().ShowInterstitial(std::move(id));
}

}  // namespace switchback
