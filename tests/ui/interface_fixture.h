#pragma once

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/text/text_label.h"
#include "support/game_test.h"
#include "support/touches.h"
#include "ui/hud/ui_hud.h"
#include "ui/root/game_ui.h"

namespace switchback {

/// A running game, with short ways to the widgets on its overlay canvas.
class InterfaceTest : public GameTest {
protected:
    void SetUp() override { StartGame(R"({"NormalLevel": {"_expPointsToLevelUp": [100, 300, 600]}})"); }

    static GameUI& UI() { return GameUI::Instance(); }
    static Ref<SceneObject> OnScreen(std::string_view path) {
        return UI().ScreenSpaceTransform()->Owner().FindChild(path);
    }
    template <class T>
    static Ref<T> OnScreen(std::string_view path) {
        return OnScreen(path)->Find<T>();
    }
    static std::string TextOf(std::string_view path) { return OnScreen<TextLabel>(path)->Text(); }

    /// Lets the screens come to rest first, as a player would.
    void TapOn(std::string_view path) {
        RunFor(1.1f);
        Tap(OnScreen(path));
    }

    static const std::vector<std::string>& OpenedLinks() {
        return dynamic_cast<RecordingLinkOpener&>(*CurrentDevice().links).OpenedLinks();
    }
};

}  // namespace switchback
