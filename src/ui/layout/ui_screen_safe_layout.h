#pragma once

#include "engine/widgets/widget.h"

namespace switchback {

/// Moves or shrinks its rectangle, vertically and once at creation, out from under the notch and the home bar. A tall
/// screen that reports neither is assumed to have both.
class UIScreenSafeLayout : public Widget {
public:
    static constexpr float DefaultSafeMargin = 80.0f;  ///< Pixels.
    /// Height over width, just above 16:9.
    static constexpr float ReferenceScreenRatio = 1.7877778f;

    /// Puts the authored offsets back.
    void ResetRect();
    /// Starts over from the authored offsets, for the screen as it is now.
    void EditorUpdateRect();

protected:
    void OnCreate() override;

private:
    void UpdateRect();

    Vector2 _startOffsetMin;
    Vector2 _startOffsetMax;
    Ref<RectTransform> _rootCanvasRectTransform;
};

}  // namespace switchback
