/*
 * Plays the chosen haptic on request, unless the screen is hidden or the component is too new.
 */
#include "ui/kit/ui_haptic.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/scene/time.h"

namespace switchback {

void UIHaptic::Fields(FieldVisitor& field) {
    UICanvasElement::Fields(field);
    field("_type", _type);
}

void UIHaptic::Operations(OperationVisitor& operation) {
    UICanvasElement::Operations(operation);
    operation("Haptic", [this] { Haptic(); });
    operation("HapticIfOn", this, static_cast<void (UIHaptic::*)(bool)>(&UIHaptic::Haptic));
}

void UIHaptic::Haptic() {
    // Created in frame 100, it first plays in frame 104. Before OnCreate the start frame is a huge
    // number, so the difference stays below the limit.
    if (!_disabled && Time::FrameCount() - _startFrame > SilentFrames) {
        Haptics::Play(_type);
    }
}

void UIHaptic::Haptic(bool isOn) {
    if (isOn) {
        Haptic();
    }
}

void UIHaptic::OnCreate() {
    _startFrame = Time::FrameCount();
    UICanvasElement::OnCreate();
}

}  // namespace switchback
