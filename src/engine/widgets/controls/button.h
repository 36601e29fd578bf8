#pragma once

#include "engine/assets/bound_event.h"
#include "engine/widgets/controls/control.h"

namespace switchback {

class Button : public Control {
public:
    void Fields(FieldVisitor& field) override;

    BoundEvent<>& Clicked() { return _clicked; }

    /// Acts as if it had been tapped, provided that it is enabled and interactable.
    void Click();

    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

private:
    BoundEvent<> _clicked;
};

}  // namespace switchback
