#pragma once

#include <memory>
#include <vector>

#include "foundation/interaction/interactable.h"

namespace switchback {

class AudioClip;
class UIUpgradeZone;
class UpgradeInteractable;

/// Something with an upgrade zone.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    virtual Ref<UpgradeInteractable> GetUpgradeInteractable() const = 0;
    virtual int Rank() const = 0;
    virtual void Refresh() = 0;
};

/// A zone where the player stands still to pay for the next rank. Leaving rank r takes experience level r. Hiding the
/// zone deactivates its object, so `_interactionCircle` must be that object or an ancestor to bring it back.
class UpgradeInteractable : public Interactable {
public:
    struct UpgradeRequirement {
        void Fields(FieldVisitor& field);

        int Rank = 0;
        Ref<SceneObject> Model;
        int MoneyCost = 0;
        int XpReward = 0;
    };

    struct GameProfile {
        void Fields(FieldVisitor& field);

        int Rank = 0;
        int MoneySpent = 0;  ///< Towards the next rank.
    };

    void Fields(FieldVisitor& field) override;

    int Rank() const { return _profile->Rank; }
    bool AtMaxRank() const { return Rank() >= std::ssize(_upgradableRequirements); }
    int CostLeftToUpgrade() const;
    /// Towards the next rank.
    int MoneySpent() const { return _profile->MoneySpent; }
    const std::vector<UpgradeRequirement>& Requirements() const { return _upgradableRequirements; }

    void LoadProfile(std::shared_ptr<GameProfile> record);
    /// Shows the zone if the next rank can be bought, else hides it, and tells which.
    bool TryShowUpgradeZone();

    bool CanInteract(IInteractor& interactor) override;
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int NextRankCost() const;
    Routine Pay();
    void Receive(int step);
    void Upgrade();

    Ref<UIUpgradeZone> _uiUpgradeZone;
    Ref<SceneObject> _interactionCircle;
    std::vector<UpgradeRequirement> _upgradableRequirements;  ///< Row r is the price of leaving rank r.
    Ref<switchback::AudioSourcePlus> _audioSourcePlus;
    std::shared_ptr<AudioClip> _spendingSound;

    Ref<IUpgradable> _upgradable;
    RoutineHandle _spendRoutine;
    std::shared_ptr<GameProfile> _profile = std::make_shared<GameProfile>();
};

}  // namespace switchback
