/*
 * Shows a building or its construction site, depending on whether its spend area has been paid.
 * RefreshUnlockable decides whether the area is open and then always refreshes the two lists of
 * objects. Once the payment is complete, the building refreshes itself and then has the level
 * refresh its unlockables.
 */
#include "world/economy/building.h"

#include "engine/assets/fields.h"
#include "engine/tweens/transform_tweens.h"
#include "game/levels/normal_level.h"
#include "world/economy/spend_area_interactable.h"

namespace switchback {
namespace {

constexpr float ScaleSeconds = 0.5f;

void SetShown(const Ref<SceneObject>& object, bool isShown) {
    // A shrink that is still under way would deactivate what has just been shown.
    KillTweens(object);
    if (isShown) {
        object->SetActive(true);
        TweenScale(object->GetTransform(), Vectors::One, ScaleSeconds).Eased(Ease::InOutQuad).Tagged(object);
    } else {
        // The object stays active until the shrink has ended, and the tag lets a later call cancel
        // both the shrink and the deactivation.
        TweenScale(object->GetTransform(), Vectors::Zero, ScaleSeconds)
            .Eased(Ease::InExpo)
            .Tagged(object)
            .Then([object] { object->SetActive(false); });
    }
}

}  // namespace

void Building::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_gameObjectToDisabledWhenLocked", _gameObjectToDisabledWhenLocked);
    field("_gameObjectToEnabledWhenLocked", _gameObjectToEnabledWhenLocked);
}

bool Building::IsUnlocked() const {
    return GetSpendAreaInteractable()->IsUnlocked();
}

Ref<SpendAreaInteractable> Building::GetSpendAreaInteractable() const {
    // Others may ask, and switch the area off, before this building has ever been active.
    if (!_spendAreaInteractable) {
        _spendAreaInteractable = Owner().FindInChildren<SpendAreaInteractable>(Inactive::Include);
    }
    return _spendAreaInteractable;
}

void Building::OnCreate() {
    if (!_spendAreaInteractable) {
        _spendAreaInteractable = Owner().FindInChildren<SpendAreaInteractable>();
    }
}

void Building::OnStart() {
    // This comes first because it fills _spendAreaInteractable through the getter, even when the
    // area is inactive and OnCreate did not find it. The subscription below uses the field
    // directly.
    RefreshUnlockable();
    if (!IsUnlocked()) {
        _spendAreaInteractable->OnSpendComplete.Subscribe(this, &Building::OnSpendComplete);
    }
}

void Building::RefreshUnlockable() {
    const Ref<SpendAreaInteractable> area = GetSpendAreaInteractable();
    const Ref<UnlockableDependant> needs = GetUnlockableDependant();
    // A paid area is closed for good, and an unpaid one stays closed until its dependant allows
    // it.
    const bool isOpen = !area->IsUnlocked() && needs->IsUnlockable();
    area->Owner().SetActive(isOpen);
    if (isOpen) {
        // The required level is passed on only while it has not been reached.
        area->RefreshUI(needs->HasRequiredLevel() ? SpendAreaInteractable::NoLevelGate : needs->RequiredLevel());
    }
    RefreshActivation();
}

void Building::RefreshActivation() {
    for (const Ref<SceneObject>& object : _gameObjectToDisabledWhenLocked) {
        SetShown(object, IsUnlocked());
    }
    for (const Ref<SceneObject>& object : _gameObjectToEnabledWhenLocked) {
        SetShown(object, !IsUnlocked());
    }
}

void Building::OnSpendComplete() {
    // IsUnlocked is asked again here, so the area must already count as unlocked when it raises
    // this event.
    RefreshActivation();
    NormalLevel::Current()->RefreshUnlockables();
}

}  // namespace switchback
