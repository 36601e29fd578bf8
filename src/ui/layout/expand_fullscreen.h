#pragma once

#include "engine/widgets/widget.h"

namespace switchback {

/// At creation, stretches its rectangle over the whole root canvas, whatever its parent's size.
class ExpandFullscreen : public Widget {
public:
    /// Does the same to any rectangle under a canvas.
    static void Expand(RectTransform& rect);

protected:
    void OnCreate() override { Expand(GetRectTransform()); }
};

}  // namespace switchback
