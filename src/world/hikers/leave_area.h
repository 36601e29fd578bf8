#pragma once

#include "engine/scene/component.h"

namespace switchback {

class UnlockableDependant;

/// A trigger that turns climbing hikers back while the region beyond it is locked.
class LeaveArea : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<UnlockableDependant> _unlockableDependant;
};

}  // namespace switchback
