/*
 * Announces the widget classes to the type registry, along with the reader for an object's "rect"
 * property. RegisterWidgetTypes touches nothing but the registry it is given.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/canvas/canvas_scaler.h"
#include "engine/widgets/canvas/rect_mask.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/page_scroller.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/raw_image.h"
#include "engine/widgets/graphics/shadow.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/size_fitter.h"
#include "engine/widgets/pointer/event_trigger.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/text/text_label.h"

namespace switchback {

void RegisterWidgetTypes(TypeRegistry& types) {
    // Registered as a property of the object itself, unlike the classes below.
    // Widget::GetRectTransform names this property in its error when an object lacks a rectangle.
    types.AddObjectProperty("rect", &ReadRect);

    // The list is alphabetical. A new component class needs its header above as well as a line
    // here, since Add takes the class as a template argument.
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<CanvasRaycaster>();
    types.Add<CanvasScaler>();
    types.Add<EventTrigger>();
    types.Add<Image>();
    types.Add<LayoutElement>();
    types.Add<LayoutGroup>();
    types.Add<PageScroller>();
    types.Add<ProgressBar>();
    types.Add<RawImage>();
    types.Add<RectMask>();
    types.Add<RectTransform>();
    types.Add<ScrollView>();
    types.Add<Shadow>();
    types.Add<SizeFitter>();
    types.Add<TextLabel>();
    types.Add<Toggle>();
    types.Add<ToggleGroup>();
}

}  // namespace switchback
