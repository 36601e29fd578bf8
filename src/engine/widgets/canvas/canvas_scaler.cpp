/*
 * Works out how many screen pixels one canvas unit takes, by comparing the screen with a reference
 * size.
 */
#include "engine/widgets/canvas/canvas_scaler.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas/canvas.h"

namespace switchback {

void CanvasScaler::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("referenceSize", _referenceSize);
    field("matchMode", _matchMode);
    field("match", _match);
}

void CanvasScaler::SetMatch(float match) {
    _match = Clamp01(match);
    if (const Ref<Canvas> canvas = Owner().Find<Canvas>()) {
        canvas->FitToScreen();
    }
}

// For a 2160 x 1920 screen and a 1080 x 1920 reference the ratios are 2 and 1: Expand takes 1, and
// a match of 0.5 gives about 1.41.
float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / Max(_referenceSize, Vector2(1.0f));
    if (_matchMode == ScreenMatch::Expand) {
        return std::min(ratio.x, ratio.y);
    }
    return std::pow(ratio.x, 1.0f - _match) * std::pow(ratio.y, _match);
}

}  // namespace switchback
