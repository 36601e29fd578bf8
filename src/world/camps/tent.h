#pragma once

#include <memory>
#include <vector>

#include "foundation/interaction/interactable.h"
#include "world/economy/upgrade_interactable.h"

namespace switchback {

class Building;
class HikerAI;
class SkinnedRenderer;
class UIGaugeCompletion;

/// Where one hiker sleeps. A night wears it out, and the player or a repairer mends it by standing in its trigger.
///
/// It lies under its `Building`, which lies under its `Camp`.
class Tent : public Interactable, public IUpgradable {
public:
    static constexpr int Price = 5;

    struct GameProfile {
        static constexpr bool IsMatchedByPlace = true;

        void Fields(FieldVisitor& field);

        int UseLeft = 1;
        std::shared_ptr<UpgradeInteractable::GameProfile> Upgrade =
            std::make_shared<UpgradeInteractable::GameProfile>();
    };

    void Fields(FieldVisitor& field) override;

    /// Keeps the record up to date from now on.
    void LoadProfile(std::shared_ptr<GameProfile> profile);

    bool IsBuilt() const;
    bool IsRepaired() const { return _profile->UseLeft > 0; }
    bool IsUsable() const { return IsBuilt() && !_hikerAI && IsRepaired(); }
    /// Where a hiker stands to use it.
    const Ref<Transform>& EnterTransform() const { return _enterTransform; }

    /// The tent is the hiker's from now on, also while it is still on its way.
    void RegisterHiker(const Ref<HikerAI>& hiker) { _hikerAI = hiker; }
    /// The registered hiker's night, at the end of which it pays.
    Routine Sleep();
    void UnregisterHiker();

    /// The gauge fills while anybody is registered; more hands are no faster.
    void RegisterCleaner(IInteractor& interactor);
    void UnregisterCleaner(IInteractor& interactor);
    void Repair();

    bool CanInteract(IInteractor& /*interactor*/) override { return !IsRepaired(); }
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

    Ref<UpgradeInteractable> GetUpgradeInteractable() const override;
    int Rank() const override;
    void Refresh() override {}

private:
    Routine RepairWhileAttended();
    void WearOut();
    void ChangeUseState();
    void ChangeRepairedState();
    void ShowTears(float weight);

    Ref<Transform> _enterTransform;
    Ref<SceneObject> _model;
    Ref<SkinnedRenderer> _doorMeshRenderer;
    Ref<SkinnedRenderer> _tentMeshRenderer;
    Ref<UIGaugeCompletion> _uiGaugeCompletion;
    float _timeToClean = 0.0f;  ///< Seconds that a repair takes.

    // Found at first use, which may come before the tent is ever active.
    mutable Ref<Building> _building;
    mutable Ref<UpgradeInteractable> _upgradeInteractable;

    std::shared_ptr<GameProfile> _profile = std::make_shared<GameProfile>();
    Ref<HikerAI> _hikerAI;
    std::vector<Ref<IInteractor>> _interactorRegistered;
    float _timeToCleanLeft = 0.0f;
    RoutineHandle _repairRoutineHandle;
};

}  // namespace switchback
