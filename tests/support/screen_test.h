#pragma once

#include "app/types.h"
#include "engine/assets/type_registry.h"
#include "foundation/scene/i_canvas.h"
#include "support/widget_test.h"

namespace switchback {

/// The least that a canvas element can follow. It is shown while it is enabled.
class PlainScreen : public Component, public ICanvas {
public:
    Event<>& Shown() override { return _shown; }
    Event<>& Hidden() override { return _hidden; }

protected:
    void OnEnable() override { _shown.Raise(); }
    void OnDisable() override { _hidden.Raise(); }

private:
    bool IsSwitchedOn() const override { return Enabled(); }

    Event<> _shown;
    Event<> _hidden;
};

/// Builds the game's interface components on a screen of their own, without the rest of the game.
class ScreenTest : public WidgetTest {
protected:
    ScreenTest() : WidgetTest(RegisterTypes) {}

    void Show(const std::string& children) { WidgetTest::Show(children, R"("PlainScreen": {},)"); }
    void SetScreenShown(bool isShown) { root->Find<PlainScreen>()->SetEnabled(isShown); }

private:
    static void RegisterTypes(TypeRegistry& types) {
        RegisterAllTypes(types);
        types.Add<PlainScreen>();
    }
};

}  // namespace switchback
