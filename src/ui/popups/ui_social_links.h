#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace switchback {

class UIMenu;

/// A button that leads to the game's community. Showing the menu around it counts as making the offer.
class UISocialLink : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void OnClick() = 0;

    Ref<UIMenu> _menu;
};

/// Opens the community chat.
class UIDiscordLink : public UISocialLink {
public:
    static Event<>& Visited();
    static void Open();

private:
    void OnClick() override { Open(); }
};

/// Opens the social group for the player's locale.
class UIFacebookLink : public UISocialLink {
public:
    static Event<>& Visited();
    static void Open();

private:
    void OnClick() override { Open(); }
};

}  // namespace switchback
