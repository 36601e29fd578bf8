#pragma once

#include <vector>

#include "world/economy/unlockable.h"

namespace switchback {

class SpendAreaInteractable;

/// Something that stands in the level once the spend area under it has been paid.
class Building : public Component, public IUnlockable {
public:
    void Fields(FieldVisitor& field) override;

    bool IsUnlocked() const override;
    Ref<UnlockableDependant> GetUnlockableDependant() const override { return Owner().Find<UnlockableDependant>(); }
    void RefreshUnlockable() override;

    Ref<SpendAreaInteractable> GetSpendAreaInteractable() const;

    /// Grows what should stand there now and shrinks the rest away.
    void RefreshActivation();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnSpendComplete();

    std::vector<Ref<SceneObject>> _gameObjectToDisabledWhenLocked;  ///< The building itself.
    std::vector<Ref<SceneObject>> _gameObjectToEnabledWhenLocked;   ///< Its construction site.

    mutable Ref<SpendAreaInteractable> _spendAreaInteractable;
};

}  // namespace switchback
