#pragma once

#include "engine/scene/component.h"
#include "presentation/effects/cycle_clock.h"

namespace switchback {

/// Base of effects that run through a cycle in real time, and that can switch on and off with the screen they are on.
class BaseOverTime : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float Duration = 5.0f;
    bool Loop = true;       ///< Otherwise it disables itself after one cycle.
    bool PingPong = false;  ///< There in the first half of the cycle, and back in the second.
    bool RandomizeStart = false;
    float StartTimeOffset = -1.0f;  ///< The real time at which the cycles start; if negative, when it is enabled.

protected:
    virtual bool AutoEnableOnCanvasShownInternal() const = 0;
    virtual bool AutoDisableOnCanvasHiddenInternal() const = 0;
    virtual void OnUpdate(float normalizedTime) = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Update();

    CycleClock _cycle;
};

}  // namespace switchback
