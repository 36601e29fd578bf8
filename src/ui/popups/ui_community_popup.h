#pragma once

#include "ui/root/ui_menu.h"

namespace switchback {

/// Holds the links to the game's community.
class UICommunityPopup : public UIMenu {
public:
    bool FadeBackground() const override { return true; }
};

}  // namespace switchback
