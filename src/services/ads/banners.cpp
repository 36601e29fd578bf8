/*
 * Compares the wanted banner state with the service's at intervals and calls the service only when
 * they differ. `CanShow` answers false, so the timed check can only hide a banner; one shown by a
 * direct call to `Show` is hidden at the next check.
 */
#include "services/ads/banners.h"

#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "services/ads/ads.h"

namespace switchback {

void Banners::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_enabledDefault", _enabledDefault);
}

bool Banners::EnabledDefault() const {
    return Application::IsEditor() && _enabledDefault;
}

void Banners::OnCreate() {
    // `Enabled()` throws until this has run, as the optional is still empty.
    _enabled.emplace("banners_enabled", EnabledDefault());
}

void Banners::OnFrame() {
    _updateCooldown -= Time::Delta();
    if (_updateCooldown > 0) {
        return;
    }
    // Sets the full interval anew, so a frame of 0.25 s leads to one check, not two.
    _updateCooldown = UpdateInterval;
    if (Ads::HasInstance()) {
        Show(CanShow());
    }
}

void Banners::Show(bool value) {
    Ads& ads = Ads::Instance();
    // A banner that is still loading counts as shown, so asking again does not start a second
    // request.
    if (value == ads.IsBannerAdLoadingOrShowing()) {
        return;
    }
    if (value) {
        LogInfo("Showing Banner...");
        ads.ShowBanner();
    } else {
        LogInfo("Hiding Banner...");
        ads.HideBanner();
    }
}

}  // namespace switchback
