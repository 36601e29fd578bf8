#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Enables another component as a renderer of this object comes into view, and disables it as the last one leaves.
class EnableWhenVisible : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;

private:
    void FollowVisibility();

    Ref<Component> _targetScript;
};

}  // namespace switchback
