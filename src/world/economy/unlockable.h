#pragma once

#include "engine/scene/component.h"

namespace switchback {

class UnlockableDependant;

/// A tile or a building: something that is paid for once, after its prerequisite.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    virtual bool IsUnlocked() const = 0;
    virtual Ref<UnlockableDependant> GetUnlockableDependant() const = 0;
    /// Looks again at whether it may now be paid for.
    virtual void RefreshUnlockable() = 0;
};

/// What the unlockable on the same object needs before it can be paid for.
class UnlockableDependant : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// The prerequisite is absent or unlocked.
    bool IsUnlockable() const;
    bool IsUnlocked() const;
    bool HasRequiredLevel() const;
    int RequiredLevel() const { return _requiredLevel; }

    const Ref<UnlockableDependant>& Dependency() const { return _dependency; }
    void SetDependency(Ref<UnlockableDependant> dependency) { _dependency = std::move(dependency); }

    Ref<IUnlockable> Unlockable() const;

private:
    Ref<UnlockableDependant> _dependency;
    int _requiredLevel = 0;

    mutable Ref<IUnlockable> _unlockable;  ///< Found at first use, which may come before the object is ever active.
};

}  // namespace switchback
