#pragma once

#include "engine/widgets/controls/button.h"
#include "ui/interface_fixture.h"

namespace switchback {

/// Puts this many fingers down where they touch no widget, and lifts them again.
inline void TouchWithFingers(int count, int frames = 2) {
    for (int finger = 0; finger < count; ++finger) {
        TouchInput::Get().Press(finger, Vector2(-100.0f));
    }
    for (int frame = 0; frame < frames; ++frame) {
        Engine::Current().StepFrame(1.0f / 60.0f);
    }
    for (int finger = 0; finger < count; ++finger) {
        LiftFinger(finger);
    }
}

/// The names of the active objects under one.
inline std::vector<std::string> ActiveChildren(const Ref<SceneObject>& parent) {
    std::vector<std::string> names;
    for (const Ref<Transform>& child : parent->GetTransform().Children()) {
        if (child->Owner().IsActiveSelf()) {
            names.push_back(child->Name());
        }
    }
    return names;
}

/// The development build of the game, with its debug panel open and a bin left to build.
class DebugBuildTest : public InterfaceTest {
protected:
    void SetUp() override {
        Restart([](Device&, EngineOptions& options) { options.isDebugBuild = true; });
        StartGame(R"({"children": [{"template": "templates/stations/trash_bin_building", "position": [8, 0, 0],
                                    "with": {"guid": "bin", "cost": 10}}]})");
        TouchWithFingers(4);
    }

    static Ref<SceneObject> InPanel(const std::string& path) { return Scene::FindObject("DebugPanel/" + path); }
    static Ref<SceneObject> OnCard(const std::string& path) { return InPanel("Window/Card/" + path); }
    static Ref<SceneObject> ButtonOf(const std::string& action) { return OnCard("Actions/" + action + " Button"); }
    static std::string LabelOf(const std::string& action) {
        return ButtonOf(action)->FindInChildren<TextLabel>()->Text();
    }
    static bool CanPress(const Ref<SceneObject>& button) { return button->Find<Button>()->IsInteractable(); }
    static void Press(const std::string& action) { Tap(ButtonOf(action)); }

    /// Waits until the ad on the screen can be closed, and closes it.
    void SitThroughAd() {
        ASSERT_TRUE(RunUntil([] { return OnScreen("FakeAd/Safe/Close")->IsActiveSelf(); }, 6));
        Tap(OnScreen("FakeAd/Safe/Close"));
        RunFor(0.3f);
    }
};

}  // namespace switchback
