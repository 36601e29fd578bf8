#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace switchback {

/// Put it on an object to see in the log when that is switched on and off.
class DebugObjectEnable : public Component {
protected:
    void OnEnable() override { Report("Enabled"); }
    void OnDisable() override { Report("Disabled"); }

private:
    void Report(std::string_view change) const;
};

}  // namespace switchback
