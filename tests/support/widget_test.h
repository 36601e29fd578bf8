#pragma once

#include "engine/widgets/rect_transform.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace switchback {

MATCHER_P2(IsAbout, x, y, "") {
    return std::abs(arg.x - static_cast<float>(x)) < 0.5f && std::abs(arg.y - static_cast<float>(y)) < 0.5f;
}

/// Builds widgets on an overlay canvas whose units are the pixels of the 540 x 960 screen.
class WidgetTest : public EngineTest {
protected:
    using EngineTest::EngineTest;
    WidgetTest() = default;

    /// `components` are further ones for the canvas, each followed by a comma.
    void Show(const std::string& children, const std::string& components = "") {
        root = Build(R"({"rect": "fill", "Canvas": {}, "CanvasRaycaster": {}, )" + components + R"("children": [)" +
                     children + "]}");
        Step();
    }

    template <class T>
    Ref<T> At(std::string_view path) const {
        return root->FindChild(path)->Find<T>();
    }
    Vector2 LowerLeft(std::string_view path) const { return At<RectTransform>(path)->WorldCorners()[0]; }
    Vector2 SizeOf(std::string_view path) const { return At<RectTransform>(path)->Size(); }

    Ref<SceneObject> root;
};

}  // namespace switchback
