#pragma once

#include "engine/scene/event.h"

namespace switchback {

/// A screen that can be shown and hidden. What lies on it follows it through this.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    /// False from the moment it is told to hide, however long that takes.
    bool IsShown() const { return IsSwitchedOn(); }
    virtual Event<>& Shown() = 0;
    virtual Event<>& Hidden() = 0;

private:
    virtual bool IsSwitchedOn() const = 0;
};

}  // namespace switchback
