#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// At creation, has the canvas scaler on its object follow the width of a tall screen and the height of any other.
class UICanvasScalerFix : public Component {
public:
    /// Height over width, just above 16:9.
    static constexpr float ScreenRatioThreshold = 1.7877778f;

protected:
    void OnCreate() override;
};

}  // namespace switchback
