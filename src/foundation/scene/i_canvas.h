#pragma once

#include "engine/scene/event.h"

namespace switchback {

/// A screen that can be shown and hidden. What lies on it follows it through this.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    virtual bool IsShown() const = 0;
    virtual Event<>& Shown() = 0;
    virtual Event<>& Hidden() = 0;
};

}  // namespace switchback
