/*
 * Picks once which screen dimension the canvas scaler follows; a scaler in another match mode is
 * only warned about.
 */
#include "ui/layout/ui_canvas_scaler_fix.h"

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_scaler.h"

namespace switchback {

void UICanvasScalerFix::OnCreate() {
    const Ref<CanvasScaler> scaler = Owner().Find<CanvasScaler>();
    if (scaler->MatchMode() != ScreenMatch::WidthOrHeight) {
        LogWarning(
            fmt::format("The CanvasScaler of {} does not match width or height, UICanvasScalerFix is not needed there "
                        "and should be removed",
                        scaler->Name()));
        return;
    }
    const Vector2 screen = ScreenSize();
    // Guards the division: without a width the authored match stays.
    if (screen.x > 0.0f) {
        // 0 follows the width, 1 the height. A 1080 by 2400 screen has a ratio of 2.22 and gets 0;
        // 1080 by 1920 has 1.78 and gets 1.
        scaler->SetMatch(screen.y / screen.x > ScreenRatioThreshold ? 0.0f : 1.0f);
    }
}

}  // namespace switchback
