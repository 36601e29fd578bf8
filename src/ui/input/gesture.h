#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace switchback {

/// Something the player does with a finger on a widget, step by step.
class Gesture : public Component {
public:
    /// Takes the completion, which is 1 when the target is reached.
    using OnCompletionStep = std::function<void(float)>;

    /// Called after every step that counts.
    OnCompletionStep OnCompletionStepCallBack;
};

}  // namespace switchback
