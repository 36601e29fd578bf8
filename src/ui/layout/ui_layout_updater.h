#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Lets the layout group and size fitter on its object run for a moment after it is enabled, then freezes their result.
class UILayoutUpdater : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    static constexpr int LayoutFrames = 2;

    void SetLayoutEnabled(bool isEnabled);

    bool _updateOnceWhenActivated = false;  ///< Otherwise it runs only when someone enables it.

    int _timer = 0;  ///< Frames left.
};

}  // namespace switchback
