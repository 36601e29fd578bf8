#pragma once

namespace switchback {

/// A component that wants to hear from a `VisibilityTrigger`.
class IVisibilityTriggerHandler {
public:
    virtual ~IVisibilityTriggerHandler() = default;

    virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace switchback
