/*
 * Turns buttons into links to the community and reports their use. The base class handles the
 * click and the menu's Shown event, and each kind of link has a static Open that raises its
 * Visited event, notifies analytics and opens the address.
 */
#include "ui/popups/ui_social_links.h"

#include "engine/device/device.h"
#include "engine/scene/per_engine.h"
#include "engine/widgets/controls/button.h"
#include "game/project_constants.h"
#include "services/analytics/analytics.h"
#include "ui/root/ui_menu.h"

namespace switchback {
namespace {

// Kept per engine and not per button, so one subscription hears every button of that kind.
struct Visits {
    Event<> chat;
    Event<> group;
};

}  // namespace

void UISocialLink::OnCreate() {
    Owner().Find<Button>()->Clicked().Subscribe(this, &UISocialLink::OnClick);
}

void UISocialLink::OnEnable() {
    // Looked up on each enabling, and may be null when the button is not inside a menu.
    _menu = Owner().FindInParents<UIMenu>();
    if (_menu) {
        _menu->Shown().Subscribe(this, [] { Analytics::Instance().TrySocialOfferShown(); });
    }
}

void UISocialLink::OnDisable() {
    if (_menu) {
        _menu->Shown().Unsubscribe(this);
    }
}

Event<>& UIDiscordLink::Visited() {
    return PerEngine<Visits>().chat;
}

void UIDiscordLink::Open() {
    Visited().Raise();
    Analytics::Instance().SocialClickedDiscord();
    CurrentDevice().links->Open(ProjectConstants::CommunityChatUrl());
}

Event<>& UIFacebookLink::Visited() {
    return PerEngine<Visits>().group;
}

void UIFacebookLink::Open() {
    Visited().Raise();
    Analytics::Instance().SocialClickedFacebook();

    const Locale& locale = CurrentDevice().locale;
    // Matches anywhere in the lowered name: "en-PH" becomes "en-ph" and gets the regional group,
    // "en-US" does not.
    const bool isRegional = locale.ToLower(locale.name).find("ph") != std::string::npos;
    CurrentDevice().links->Open(isRegional ? ProjectConstants::RegionalSocialGroupUrl()
                                           : ProjectConstants::SocialGroupUrl());
}

}  // namespace switchback
