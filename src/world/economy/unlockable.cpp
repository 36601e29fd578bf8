/*
 * Answers whether a prerequisite is met by asking the dependency, which passes the question on to
 * the IUnlockable on its own object.
 */
#include "world/economy/unlockable.h"

#include "engine/assets/fields.h"
#include "game/levels/normal_level.h"

namespace switchback {

void UnlockableDependant::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_dependency", _dependency);
    field("_requiredLevel", _requiredLevel);
}

// Looks only at the direct prerequisite. The level is a separate question, answered by
// HasRequiredLevel.
bool UnlockableDependant::IsUnlockable() const {
    return !_dependency || _dependency->IsUnlocked();
}

bool UnlockableDependant::IsUnlocked() const {
    return Unlockable()->IsUnlocked();
}

bool UnlockableDependant::HasRequiredLevel() const {
    return NormalLevel::Current()->CurrentLevel() >= _requiredLevel;
}

Ref<IUnlockable> UnlockableDependant::Unlockable() const {
    // A failed search is not remembered, so the next call searches again.
    if (!_unlockable) {
        _unlockable = Owner().Find<IUnlockable>();
    }
    return _unlockable;
}

}  // namespace switchback
