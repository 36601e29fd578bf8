/*
 * Plays fingers for tests by writing touches into TouchInput and then stepping the running engine,
 * so that widgets receive them in ordinary frames. A press, each partial move and a release are
 * followed by one frame of a sixtieth of a second. A finger has to be pressed before it can be
 * dragged, since the drag starts from its recorded position.
 */
#include "support/touches.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/widget_system.h"

namespace switchback {
namespace {

void StepFrame() {
    Engine::Current().StepFrame(1.0f / 60.0f);
}

Vector2 PositionOf(int finger) {
    for (const Touch& touch : TouchInput::Get().Touches()) {
        if (touch.finger == finger) {
            return touch.position;
        }
    }
    throw InvalidOperationError("That finger is not on the screen.");
}

}  // namespace

Vector2 ScreenPointOf(const Ref<SceneObject>& widget) {
    PerEngine<WidgetSystem>().Settle();
    const Vector3 center = widget->Find<RectTransform>()->WorldCenter();
    const Ref<Camera> camera = widget->FindInParents<Canvas>(Inactive::Include)->ViewCamera();
    // Without a view camera the center is taken as screen pixels already.
    return camera ? camera->WorldToScreenPoint(center) : center;
}

void TapAt(Vector2 screenPoint) {
    PressAt(screenPoint);
    LiftFinger();
}

void Tap(const Ref<SceneObject>& widget) {
    TapAt(ScreenPointOf(widget));
}

void PressAt(Vector2 screenPoint, int finger) {
    TouchInput::Get().Press(finger, screenPoint);
    StepFrame();
}

void DragTo(Vector2 screenPoint, int frames, int finger) {
    // The start is read once, which keeps the steps equal: from x = 0 to 90 in 3 frames gives 30,
    // 60 and 90.
    const Vector2 start = PositionOf(finger);
    for (int frame = 1; frame <= frames; ++frame) {
        TouchInput::Get().Move(finger,
                               Lerp(start, screenPoint, static_cast<float>(frame) / static_cast<float>(frames)));
        StepFrame();
    }
}

void LiftFinger(int finger) {
    TouchInput::Get().Release(finger);
    StepFrame();
}

}  // namespace switchback
