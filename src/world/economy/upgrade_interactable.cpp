#include "world/economy/upgrade_interactable.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "foundation/sound/audio_source_plus.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "game/profile/saved_amount.h"
#include "ui/world/ui_upgrade_zone.h"
#include "world/economy/payment.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr float SoundVolume = 0.5f;

}  // namespace

void UpgradeInteractable::UpgradeRequirement::Fields(FieldVisitor& field) {
    field("Rank", Rank);
    field("Model", Model);
    field("MoneyCost", MoneyCost);
    field("XpReward", XpReward);
}

void UpgradeInteractable::GameProfile::Fields(FieldVisitor& field) {
    field("Rank", Rank);
    field("MoneySpent", MoneySpent);
}

void UpgradeInteractable::Fields(FieldVisitor& field) {
    Interactable::Fields(field);
    field("_uiUpgradeZone", _uiUpgradeZone);
    field("_interactionCircle", _interactionCircle);
    field("_upgradableRequirements", _upgradableRequirements);
    field("_audioSourcePlus", _audioSourcePlus);
    field("_spendingSound", _spendingSound);
}

int UpgradeInteractable::NextRankCost() const {
    return AtMaxRank() ? 0 : _upgradableRequirements.at(Rank()).MoneyCost;
}

int UpgradeInteractable::CostLeftToUpgrade() const {
    return SaturatingSubtract(NextRankCost(), _profile->MoneySpent);
}

void UpgradeInteractable::LoadProfile(std::shared_ptr<GameProfile> record) {
    _profile = std::move(record);
    // The first rank, with nothing paid towards the next.
    MendSavedAmount(_profile->Rank, "Rank", Owner().Path());
    MendSavedAmount(_profile->MoneySpent, "MoneySpent", Owner().Path());
    // The coin that completes a price buys the rank at once, so no more than its price less one is ever paid towards
    // it. More would buy the rank without a coin and take the excess with it.
    MendSavedAmountAbove(_profile->MoneySpent, std::max(NextRankCost() - 1, 0), "MoneySpent", Owner().Path());
    TryShowUpgradeZone();
}

bool UpgradeInteractable::TryShowUpgradeZone() {
    const bool isAvailable = !AtMaxRank() && NormalLevel::Current()->CurrentLevel() >= Rank();
    if (isAvailable) {
        _uiUpgradeZone->Refresh();
    }
    _interactionCircle->SetActive(isAvailable);
    SetEnabled(isAvailable);
    return isAvailable;
}

void UpgradeInteractable::OnCreate() {
    Interactable::OnCreate();
    _upgradable = Owner().FindInParents<IUpgradable>(Inactive::Include);
}

void UpgradeInteractable::OnEnable() {
    Interactable::OnEnable();
    Owner().SetActive(true);
}

void UpgradeInteractable::OnDisable() {
    Interactable::OnDisable();
    // When only an ancestor goes, such as a tent that is not built yet, the zone must come back with it.
    if (!Enabled()) {
        Owner().SetActive(false);
    }
}

bool UpgradeInteractable::CanInteract(IInteractor& interactor) {
    return Enabled() && GamePlayer::IsPlayer(interactor);
}

void UpgradeInteractable::OnBeginInteract(IInteractor& /*interactor*/) {
    if (!_spendRoutine.IsRunning()) {
        _spendRoutine = Game::Instance().Player()->StartRoutine(Pay());
    }
}

void UpgradeInteractable::OnEndInteract(IInteractor& /*interactor*/) {
    _spendRoutine.Kill();
}

Routine UpgradeInteractable::Pay() {
    co_await PayWhileStill({.amountLeft = [this] { return CostLeftToUpgrade(); },
                            .receive = [this](int step) { Receive(step); },
                            .complete = [this] { Upgrade(); }});
}

void UpgradeInteractable::Receive(int step) {
    _profile->MoneySpent += step;
    _uiUpgradeZone->Refresh();
    const float progress = static_cast<float>(_profile->MoneySpent) / static_cast<float>(NextRankCost());
    _audioSourcePlus->SetAudioClip(_spendingSound);
    _audioSourcePlus->PlayRandomized(SoundVolume, PaymentPitch(progress));
}

void UpgradeInteractable::Upgrade() {
    ++_profile->Rank;
    _profile->MoneySpent = 0;
    TryShowUpgradeZone();
}

}  // namespace switchback
