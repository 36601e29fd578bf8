#pragma once

#include "engine/widgets/layout/layout.h"
#include "engine/widgets/widget.h"

namespace switchback {

/// A widget whose being switched on or off changes the automatic layout.
class LayoutWidget : public Widget {
protected:
    void OnEnable() override { Layout::Invalidate(Owner()); }
    void OnDisable() override { Layout::Invalidate(Owner()); }
};

}  // namespace switchback
