/*
 * Adds the component types of the display interface to the registry that the caller passes in, in
 * alphabetical order.
 */
#include "ui/types.h"

#include "engine/assets/type_registry.h"
#include "ui/display/number_transition.h"
#include "ui/display/player_portrait_snapshot.h"
#include "ui/display/ui_blur.h"
#include "ui/display/ui_camera_viewport.h"
#include "ui/display/ui_canvas_event_listener.h"
#include "ui/display/ui_event_trigger.h"
#include "ui/display/ui_poolable_image.h"

namespace switchback {

// `Add` takes the class as its template argument, so a new entry also needs its header included
// above.
void RegisterInterfaceDisplayTypes(TypeRegistry& types) {
    types.Add<NumberTransition>();
    types.Add<PlayerPortraitSnapshot>();
    types.Add<UIBlur>();
    types.Add<UICameraViewport>();
    types.Add<UICanvasEventListener>();
    types.Add<UIEventTrigger>();
    types.Add<UIPoolableImage>();
}

}  // namespace switchback
