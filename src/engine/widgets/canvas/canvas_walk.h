#pragma once

#include <functional>
#include <optional>

#include "engine/math/matrix.h"
#include "engine/math/rect.h"

namespace switchback {

class Canvas;
class Graphic;

/// What the canvases, groups and masks above a graphic add up to.
struct CanvasContext {
    const Canvas* sortingCanvas = nullptr;  ///< The root, or the nearest canvas that overrides sorting.
    Matrix4 toRoot{1.0f};
    std::optional<Rect> clip;  ///< In the root's space.
    float alpha = 1.0f;
    bool groupsCatchTouches = true;
    bool hasRaycaster = false;
};

/// Whether a walk also enters groups that have faded out.
enum class Faded { Skip, Include };

/// Visits the enabled graphics of a root canvas in hierarchy order. `visit` must leave the scene as it is.
void WalkCanvas(const Canvas& root, Faded faded, const std::function<void(Graphic&, const CanvasContext&)>& visit);

}  // namespace switchback
