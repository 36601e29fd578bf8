/*
 * Tests the base of the debug panels with a small panel of its own, whose registrations are partly
 * valid and partly faulty on purpose. The panel turns its registrations into copies of a template
 * button inside a list that starts hidden, and four fingers on the screen open or close it. Most
 * checks compare the active children of that list, because their names show order and filtering at
 * once. Two further tests cover a stored debug mode and an object that logs being switched.
 */
#include "app/types.h"
#include "engine/assets/type_registry.h"
#include "engine/widgets/controls/toggle.h"
#include "ui/debug/debug_fixture.h"
#include "ui/debug/debug_mode.h"
#include "ui/debug/debug_object_enable.h"
#include "ui/debug/ui_debug_panel.h"

namespace switchback {

class SamplePanel : public UIDebugPanel {
public:
    int presses = 0;

protected:
    const std::vector<Ref<Toggle>>& Tabs() override {
        // Inactive toggles are included because the list starts switched off. The result is kept
        // in a member since the method returns a reference.
        return _tabs = Owner().FindAllInChildren<Toggle>(Inactive::Include);
    }

    // The last argument of an action is the value bound to `amount`; "NeedsArgument" has none and
    // is left out of the panel. NameGetter and Validate are looked up by name among the methods
    // added below. "GoesLast" is registered first, but its higher Order puts it behind the others.
    void RegisterMethods() override {
        AddAction("GoesLast", &SamplePanel::Count, {.TabIndex = 0, .Order = 1}, 1);
        AddAction("NeedsArgument", &SamplePanel::Count);
        AddAction("PressOnce", &SamplePanel::Count, {.NameGetter = "Tally", .TabIndex = 0, .Validate = "IsFresh"}, 1);
        // The panel has two tabs, so index 7 names none; the action is expected under the second.
        AddAction("WrongType", &SamplePanel::Count, {.TabIndex = 7, .Validate = "Presses"}, 1);
        AddAction("WrongName", &SamplePanel::Count, {.Name = "Kept", .NameGetter = "Nothing"}, 1);
        AddMethod("Tally", &SamplePanel::Tally);
        AddMethod("IsFresh", &SamplePanel::IsFresh);
        AddMethod("Presses", &SamplePanel::Presses);
    }

private:
    void Count(int amount) { presses += amount; }
    std::string Tally() const { return std::to_string(presses); }
    bool IsFresh() const { return presses == 0; }
    int Presses() const { return presses; }

    std::vector<Ref<Toggle>> _tabs;
};

namespace {

using testing::Contains;
using testing::ElementsAre;

class DebugPanelTest : public EngineTest {
protected:
    DebugPanelTest()
        : EngineTest([](TypeRegistry& types) {
              RegisterAllTypes(types);
              types.Add<SamplePanel>();
          }) {}

    void BuildPanel(bool isDebugBuild = true) {
        // The debug flag is an engine option, so the engine has to restart with it before the
        // panel is built.
        Restart([=](Device&, EngineOptions& options) { options.isDebugBuild = isDebugBuild; });
        _root = Build(R"({"rect": "fill", "Canvas": {}, "CanvasRaycaster": {},
            "SamplePanel": {"_panel": "List", "_debugButtonTemplate": "List/Row"},
            "children": [{"name": "List", "active": false, "rect": "fill", "LayoutGroup": {},
                          "ToggleGroup": {"allowsNone": true}, "children": [
                {"name": "First", "rect": 80, "Image": {}, "Toggle": {"group": ".."}},
                {"name": "Row", "rect": 80, "Image": {}, "Button": {}, "children": [{"rect": "fill", "TextLabel": {}}]},
                {"name": "Second", "rect": 80, "Image": {}, "Toggle": {"group": ".."}}]}]})");
        Step();
    }

    Ref<SceneObject> List() const { return _root->FindChild("List"); }
    Ref<SceneObject> Row(const std::string& action) const { return List()->FindChild(action + " Button"); }
    std::string LabelOf(const std::string& action) const { return Row(action)->FindInChildren<TextLabel>()->Text(); }

    std::vector<std::string> AfterTapOn(std::string_view tab) {
        Tap(List()->FindChild(tab));
        Step();
        return ActiveChildren(List());
    }

    Ref<SceneObject> _root;
};

TEST_F(DebugPanelTest, IsGoneOutsideADebugBuild) {
    BuildPanel(false);
    // The panel removes its whole object, which leaves this reference empty.
    EXPECT_FALSE(_root);
}

TEST_F(DebugPanelTest, ExactlyFourFingersToggleItOnce) {
    BuildPanel();
    TouchWithFingers(3);
    EXPECT_FALSE(List()->IsActiveSelf());

    // Five fingers go down before the next frame and are cancelled together. TouchWithFingers
    // would lift them one per frame, and the panel would see four on the way.
    for (int finger = 0; finger < 5; ++finger) {
        TouchInput::Get().Press(finger, Vector2(-100.0f));
    }
    Step(3);
    TouchInput::Get().CancelAll();
    Step(2);
    EXPECT_FALSE(List()->IsActiveSelf());

    // The length of the hold must not matter. A panel that toggled on each of 30 frames would end
    // closed here.
    TouchWithFingers(4, /*frames=*/30);
    EXPECT_TRUE(List()->IsActiveSelf());
    TouchWithFingers(4, /*frames=*/31);
    EXPECT_FALSE(List()->IsActiveSelf());
}

TEST_F(DebugPanelTest, ListsItsActionsInOrderWhereTheTemplateStoodAndFiltersThemByTab) {
    BuildPanel();
    TouchWithFingers(4);
    const auto everything =
        ElementsAre("First", "PressOnce Button", "WrongType Button", "WrongName Button", "GoesLast Button", "Second");
    EXPECT_THAT(ActiveChildren(List()), everything);
    EXPECT_THAT(AfterTapOn("Second"), ElementsAre("First", "WrongType Button", "WrongName Button", "Second"));
    EXPECT_THAT(AfterTapOn("First"), ElementsAre("First", "PressOnce Button", "GoesLast Button", "Second"));
    // The group allows no selection, so a second tap on the same tab switches it off and lifts the
    // filter.
    EXPECT_THAT(AfterTapOn("First"), everything);
}

TEST_F(DebugPanelTest, APressRunsTheActionAndRefreshesLabelsAndValidation) {
    BuildPanel();
    TouchWithFingers(4);
    EXPECT_EQ(LabelOf("GoesLast"), "Goes Last");
    // The first tap raises the count to 1, which makes IsFresh false and blocks the second tap.
    // The label comes from Tally and so reads "1", not "2".
    Tap(Row("PressOnce"));
    Tap(Row("PressOnce"));
    EXPECT_EQ(LabelOf("PressOnce"), "1");
}

TEST_F(DebugPanelTest, BadlyRegisteredActionsOnlyWarn) {
    BuildPanel();
    TouchWithFingers(4);
    // The match is on the whole log, so the correct registrations must stay silent.
    EXPECT_THAT(LogLines(),
                ElementsAre(R"(Debug method "NeedsArgument" has been skipped: Contains non-optional parameter(s))",
                            R"(Wrong function return type "int" for "Presses", bool expected)",
                            R"(Wrong function name "Nothing")"));
    // A validator of the wrong type leaves the button unpressable, while a missing name getter
    // falls back to the fixed name.
    EXPECT_FALSE(Row("WrongType")->Find<Button>()->IsInteractable());
    EXPECT_EQ(LabelOf("WrongName"), "Kept");
}

TEST_F(DebugPanelTest, AModeCyclesAndReadsStrayValuesAsItsNearestPosition) {
    DebugMode mode("Grid", 3);
    // The stray 9 is stored as it is, but with 3 positions it reads as the last one, 2. Toggling
    // therefore goes from 2 to 0.
    mode.SetValue(9);
    EXPECT_EQ(CurrentPreferences().GetInt("DebugMode.Grid"), 9);
    mode.Toggle();
    EXPECT_THAT(LogLines(), Contains("Grid Mode: 2 -> 0"));

    DebugMode empty("Empty", 0);
    empty.Toggle();
    EXPECT_EQ(empty, 0);
}

TEST_F(DebugPanelTest, AWatchedObjectLogsBeingSwitched) {
    // Coming to life under its parent already counts as being switched on, so one call to
    // SetActive gives two lines.
    SceneObject& lamp = Make<DebugObjectEnable>("Lamp", SceneObject::Create("Hut")->GetTransform())->Owner();
    lamp.SetActive(false);
    EXPECT_THAT(LogLines(), ElementsAre(fmt::format("Lamp Enabled | id:{} | hierarchy:Hut/Lamp", lamp.Id()),
                                        fmt::format("Lamp Disabled | id:{} | hierarchy:Hut/Lamp", lamp.Id())));
}

}  // namespace
}  // namespace switchback
