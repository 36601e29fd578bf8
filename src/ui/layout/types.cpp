/*
 * Enters the layout components in the type registry that the caller passes in, with one call for
 * each class.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/layout/expand_fullscreen.h"
#include "ui/layout/layout_element_size_fitter.h"
#include "ui/layout/reset_scroll_rect_on_enable.h"
#include "ui/layout/ui_canvas_scaler_fix.h"
#include "ui/layout/ui_clamp_scrolling.h"
#include "ui/layout/ui_layout_updater.h"
#include "ui/layout/ui_mask_3d.h"
#include "ui/layout/ui_screen_safe_layout.h"
#include "ui/layout/zoomable_scroll_rect.h"

namespace switchback {

// The entries are in alphabetical order, and none uses the result of another. A class added here
// also needs its header among the includes above.
void RegisterInterfaceLayoutTypes(TypeRegistry& types) {
    types.Add<ExpandFullscreen>();
    types.Add<LayoutElementSizeFitter>();
    types.Add<ResetScrollRectOnEnable>();
    types.Add<UICanvasScalerFix>();
    types.Add<UIClampScrolling>();
    types.Add<UILayoutUpdater>();
    types.Add<UIMask3D>();
    types.Add<UIScreenSafeLayout>();
    types.Add<ZoomableScrollRect>();
}

}  // namespace switchback
