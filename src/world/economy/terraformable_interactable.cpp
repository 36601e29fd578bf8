/*
 * Takes a tile from covered to unlocked, draining the wallet step by step while the player stands
 * on it. OnBeginInteract starts Pay, which alternates Receive with short pauses and calls Complete
 * when the debt reaches zero; loading a paid tile goes straight to PlayUnlock, without a reward.
 * The running debt lives in _requiredMoneyLeft and reaches the shared saved list through
 * SaveProfile. Once set, _isUnlocked is not cleared again.
 */
#include "world/economy/terraformable_interactable.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/haptics.h"
#include "engine/scene/per_engine.h"
#include "foundation/sound/audio_source_plus.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "game/profile/saved_amount.h"
#include "navigation/service/navigation.h"
#include "services/ads/interstitials.h"
#include "ui/world/ui_terraformable.h"
#include "world/characters/buoyant_character.h"
#include "world/economy/hidden_by_terraformable.h"
#include "world/economy/payment.h"
#include "world/economy/unlock_terraformable_animation.h"
#include "world/player/game_player.h"
#include "world/player/interactor_extender.h"
#include "world/player/player_character.h"

namespace switchback {
namespace {

constexpr float HalfSizeX = TerraformableInteractable::SizeX / 2;

struct TileEvents {
    Event<TerraformableInteractable&, bool> unlocked;
};

// Pay waits on this before each step: a held joystick or swimming suspends the payment without
// ending it, and the steps keep the size they have grown to.
bool CanPlayerPay() {
    const Ref<GamePlayer> player = Game::Instance().Player();
    return !player->MoveInputHeld() && !player->ControlledCharacter()->GetBuoyantCharacter().IsSwimming();
}

Routine AskForInterstitial(float delay) {
    co_await Seconds(delay);
    Game::Instance().Interstitials()->TryShow("Terraformable", false);
}

}  // namespace

Event<TerraformableInteractable&, bool>& TerraformableInteractable::TileUnlocked() {
    return PerEngine<TileEvents>().unlocked;
}

Vector2Int TerraformableInteractable::GetCoordinates(Vector3 position) {
    // Row 1 at z = 3.75 is odd, so x = 2.165 gives 2.165 - 0.5 = 1.665 and thus column 2. A
    // negative odd row has the remainder -1, which the test against 0 also takes as odd.
    const int row = RoundToInt(position.z / SizeZ);
    return {RoundToInt(row % 2 == 0 ? position.x : position.x - 0.5f), row};
}

Vector3 TerraformableInteractable::GetClosestTilePos(Vector3 position) {
    position.x = std::nearbyint(position.x / HalfSizeX) * HalfSizeX;
    position.z = std::nearbyint(position.z / SizeZ) * SizeZ;
    if (std::fmod(position.z / SizeZ, 2.0f) != 0 && std::fmod(position.x / SizeX, 2.0f) == 0) {
        position.x += HalfSizeX;
    }
    return position;
}

void TerraformableInteractable::Fields(FieldVisitor& field) {
    Interactable::Fields(field);
    field("_tileMesh", _tileMesh);
    field("_moneyCost", _moneyCost);
    field("_spendingSounds", _spendingSounds);
    field("_unlockTileSounds", _unlockTileSounds);
}

// SnapToGrid has to come before the first call, as a later move does not change the cached value.
Vector2Int TerraformableInteractable::Coordinates() const {
    if (!_coordinateCache) {
        _coordinateCache = GetCoordinates(GetTransform().Position());
    }
    return *_coordinateCache;
}

void TerraformableInteractable::SnapToGrid() {
    GetTransform().SetLocalPosition(GetClosestTilePos(GetTransform().LocalPosition()));
}

void TerraformableInteractable::OnCreate() {
    Interactable::OnCreate();
    _uiTerraformable = Owner().FindInChildren<UITerraformable>();
    _tileMesh->SetActive(false);
}

void TerraformableInteractable::OnStart() {
    RefreshUnlockable();
    // Not started on this component, which RefreshUnlockable may just have disabled: a tile that
    // cannot be paid for yet still needs its cover.
    Routines::Start(CoverOnceWalkable());
}

void TerraformableInteractable::OnEnable() {
    Interactable::OnEnable();
    _uiTerraformable->SetCanBeActivated(true);
}

void TerraformableInteractable::OnDisable() {
    Interactable::OnDisable();
    _uiTerraformable->SetCanBeActivated(false);
}

/// The cover stays out of the navigation meshes, which are built only once.
Routine TerraformableInteractable::CoverOnceWalkable() {
    co_await Until([] { return Navigation::Instance().Enabled(); });
    // Loading may have unlocked the tile during the wait, and an open tile must not be covered
    // again.
    if (!_isUnlocked) {
        _tileMesh->SetActive(true);
    }
}

void TerraformableInteractable::RefreshUnlockable() {
    SetEnabled(!_isUnlocked && GetUnlockableDependant()->IsUnlockable());
}

void TerraformableInteractable::RegisterHiddenByTerraformable(Ref<HiddenByTerraformable> hidden) {
    _hiddenByTerraformables.push_back(std::move(hidden));
}

void TerraformableInteractable::LoadProfile(std::shared_ptr<std::vector<int>> moneyLefts, int index) {
    _moneyLeftAccessor = {std::move(moneyLefts), index};
    // Paid off: a debt below nothing is more than settled, so the tile opens.
    int moneyLeft = _moneyLeftAccessor.Get();
    if (MendSavedAmount(moneyLeft, "RequiredMoneyLeft", Owner().Path())) {
        _moneyLeftAccessor.Set(moneyLeft);
    }
    // A saved debt above the current price is cut down to it: 500 saved at a price of 300 leaves
    // 300. The list itself keeps 500 until SaveProfile.
    SetRequiredMoneyLeft(std::min(moneyLeft, MoneyCost()));
    if (_requiredMoneyLeft < 1) {
        PlayUnlock(true, false);
    }
}

void TerraformableInteractable::SaveProfile() {
    // Set would throw on a tile that was never bound to a list.
    if (_moneyLeftAccessor.IsValid()) {
        _moneyLeftAccessor.Set(_requiredMoneyLeft);
    }
}

void TerraformableInteractable::SetRequiredMoneyLeft(int amount) {
    _requiredMoneyLeft = amount;
    // The display is only found in OnCreate, and an amount may be set before that.
    if (_uiTerraformable) {
        _uiTerraformable->Refresh();
    }
}

bool TerraformableInteractable::CanInteract(IInteractor& interactor) {
    return !_isUnlocked && InteractorExtender::IsPlayer(interactor);
}

void TerraformableInteractable::OnBeginInteract(IInteractor& /*interactor*/) {
    if (Wallet::Money() >= 1 && _requiredMoneyLeft > 0) {
        // An earlier run is stopped first, so that two do not pay at once.
        _spendToolRoutineHandle.Kill();
        _spendToolRoutineHandle = StartRoutine(Pay());
    }
}

void TerraformableInteractable::OnEndInteract(IInteractor& /*interactor*/) {
    _spendToolRoutineHandle.Kill();
}

Routine TerraformableInteractable::Pay() {
    for (PaymentSteps steps(std::min(_requiredMoneyLeft, Wallet::Money()));; steps.Grow()) {
        co_await Until(CanPlayerPay);
        Receive(steps.Draw(std::min(_requiredMoneyLeft, Wallet::Money())));

        // The price is tested before the wallet: with 30 left and 30 coins, the last coin
        // completes the tile. With 50 left and 30 coins the run ends with 20 left, and paying on
        // takes another OnBeginInteract.
        if (_requiredMoneyLeft <= 0) {
            Complete();
            co_return;
        }
        if (Wallet::Money() <= 0 || Game::Instance().Player()->MoveInputHeld()) {
            Haptics::Play(HapticPreset::LightImpact);
            co_return;
        }
        co_await Seconds(PaymentSteps::FastestInterval);
    }
}

// The debt is lowered before the progress is worked out, so the amount spent includes this step.
// At a price of 100, 75 left gives 1 - 75 / 25 = -2, 50 left gives 0 and 20 left gives 0.75.
void TerraformableInteractable::Receive(int step) {
    Wallet::Spend(step);
    SetRequiredMoneyLeft(_requiredMoneyLeft - step);

    // The pitch stays low for the first half of the price.
    const float progress = 1 - static_cast<float>(_requiredMoneyLeft) / static_cast<float>(MoneySpent());
    AudioSourcePlus->AudioClips = _spendingSounds;
    AudioSourcePlus->PlayRandomized(1.0f, PaymentPitch(progress));
}

void TerraformableInteractable::Complete() {
    PlayUnlock(false, true);
    Haptics::Play(HapticPreset::MediumImpact);
    if (const float delay = Game::Instance().Interstitials()->DelayWhileBuilding(); delay > 0) {
        StartRoutine(AskForInterstitial(delay));
    }
}

void TerraformableInteractable::PlayUnlock(bool instant, bool giveReward) {
    // Only the first call gets past this, so the event is raised at most once for a tile.
    if (std::exchange(_isUnlocked, true)) {
        return;
    }
    SetEnabled(false);
    if (instant) {
        _tileMesh->SetActive(false);
    } else {
        RemoveCover();
    }
    // Once saved, a debt of 0 is what makes the next load open the tile.
    SetRequiredMoneyLeft(0);
    TileUnlocked().Raise(*this, giveReward);
    if (!instant) {
        // Has to follow the setting of _isUnlocked, the flag that dependants ask for when they
        // look again.
        NormalLevel::Current()->RefreshUnlockables();
    }

    for (int index = 0; index < std::ssize(_hiddenByTerraformables); ++index) {
        // An entry that is gone is skipped but keeps its number: with the second of three gone,
        // Show is called with 0 and 2.
        if (const Ref<HiddenByTerraformable> hidden = _hiddenByTerraformables[index]) {
            hidden->Show(index);
        }
    }
}

void TerraformableInteractable::RemoveCover() {
    for (const auto& piece : _tileMesh->FindAllInChildren<UnlockTerraformableAnimation>()) {
        piece->PlayAnimation();
    }
    AudioSourcePlus->ResetCooldown();
    AudioSourcePlus->AudioClips = _unlockTileSounds;
    AudioSourcePlus->PlayRandomized();
}

}  // namespace switchback
