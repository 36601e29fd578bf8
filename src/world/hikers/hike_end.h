#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// The trigger at the summit: whoever enters has seen it and goes home.
class HikeEnd : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace switchback
