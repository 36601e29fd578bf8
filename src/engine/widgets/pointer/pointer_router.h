#pragma once

#include <map>

#include "engine/widgets/pointer/pointer_event.h"

namespace switchback {

class SceneObject;
struct Touch;

/// Turns touches into presses, clicks and drags on widgets, finger by finger.
class PointerRouter {
public:
    void Route(const Touch& touch);

private:
    struct Capture {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void Press(const Touch& touch);
    static void Move(Capture& capture);
    static void Lift(const Capture& capture, bool mayClick);

    std::map<int, Capture> _captures;
};

}  // namespace switchback
