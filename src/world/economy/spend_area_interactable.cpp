/*
 * Takes the player's money for one area in small steps and removes the area once its cost is met.
 * Entering starts Pay, which hands PayWhileStill three callbacks: the amount left, a step to
 * record, and the completion; leaving kills that routine. Each step goes straight into the shared
 * profile record, so an interrupted payment goes on from there. The level given to RefreshUI is
 * state too: from 1 up it blocks payment.
 */
#include "world/economy/spend_area_interactable.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/numbers/number_extenders.h"
#include "foundation/sound/audio_source_plus.h"
#include "game/game.h"
#include "game/profile/saved_amount.h"
#include "presentation/camera/game_camera.h"
#include "world/economy/payment.h"
#include "world/player/interactor_extender.h"

namespace switchback {
namespace {

constexpr float LabelScaleSeconds = 0.1f;
constexpr float ShrinkSeconds = 0.3f;
constexpr float SoundVolume = 0.5f;
constexpr float PanDelay = 1.0f;
constexpr float PanHoldSeconds = 3.0f;

Routine HoldTheView() {
    co_await Seconds(PanHoldSeconds);
}

/// The effect leaves the area, so that it does not shrink with it.
Routine PlayOut(Ref<ParticleSystem> effect) {
    effect->GetTransform().SetParent(Game::Instance().GetTransform());
    effect->Play();
    co_await Until([effect] { return !effect->IsPlaying(); });
    Destroy(effect->Owner());
}

}  // namespace

void SpendAreaInteractable::GameProfile::Fields(FieldVisitor& field) {
    VGuidObject::Fields(field);
    field("MoneySpent", MoneySpent);
}

void SpendAreaInteractable::Fields(FieldVisitor& field) {
    VGuidInteractable::Fields(field);
    field("_cost", _cost);
    field("_spendText", _spendText);
    field("_levelText", _levelText);
    field("_spendFillImage", _spendFillImage);
    field("_lockedPanel", _lockedPanel);
    field("_unlockedPanel", _unlockedPanel);
    field("_scalableUI", _scalableUI);
    field("_spendingSound", _spendingSound);
    field("_unlockSound", _unlockSound);
    field("_unlockFX", _unlockFX);
}

int SpendAreaInteractable::RequireMoneyLeft() const {
    return SaturatingSubtract(Cost(), MoneySpent());
}

// An area that costs 0 counts as unlocked from the start, so the early 1 also keeps an empty range
// out of InverseLerp. With 25 of 100 paid the result is 0.25.
float SpendAreaInteractable::PaidFraction() const {
    return IsUnlocked() ? 1.0f : InverseLerp(0, static_cast<float>(Cost()), static_cast<float>(MoneySpent()));
}

void SpendAreaInteractable::LoadProfile(std::shared_ptr<GameProfile> record) {
    _profile = std::move(record);
    // As if nothing had been paid: a damaged record gives no area away.
    MendSavedAmount(_profile->MoneySpent, "MoneySpent", Owner().Path());
    if (IsUnlocked()) {
        StartRoutine(ShrinkAway(0));
    }
    RefreshUI(_level);
}

void SpendAreaInteractable::RefreshUI(int level) {
    // The camera moves only on the change from a real gate to none. Going from level 3 to -1 sends
    // it here; going from the initial 0 to -1, or refreshing with -1 again during payment, does
    // not.
    const bool hasGateOpened = _level >= 1 && level < 0;
    if (hasGateOpened) {
        GameCamera::Instance().AddToPositionStep(GetTransform(), HoldTheView, PanDelay);
    }

    _level = level;
    _unlockedPanel->SetActive(_level < 0);
    _lockedPanel->SetActive(_level >= 0);
    if (_level < 0) {
        _spendText->SetText(Int32Extender::ToShortString(RequireMoneyLeft()));
        _spendFillImage->SetFillAmount(PaidFraction());
    } else {
        _levelText->SetText("Level " + std::to_string(_level));
    }
}

// Leaves out the wallet, the sound and the effect, but raises the event, which loading a paid area
// does not.
void SpendAreaInteractable::DebugForceUnlock() {
    _profile->MoneySpent = Cost();
    OnSpendComplete.Raise();
    StartRoutine(ShrinkAway(0));
}

// The level gate is tested in Pay, not here, so a player with money can enter a gated area: the
// label grows and nothing is taken.
bool SpendAreaInteractable::CanInteract(IInteractor& interactor) {
    return InteractorExtender::IsPlayer(interactor) && Wallet::Money() >= 1;
}

void SpendAreaInteractable::OnBeginInteract(IInteractor& interactor) {
    _currentInteractor = interactor;
    _routineHandle.Kill();
    _routineHandle = StartRoutine(Pay());
}

void SpendAreaInteractable::OnEndInteract(IInteractor& interactor) {
    // The end of another interactor's visit must not stop the payment of the current one.
    if (_currentInteractor != &interactor) {
        return;
    }
    // Undoes the growth from Pay: 1.25 * 0.8 = 1.
    ScaleLabelBy(1 / MaxUIScale);
    _routineHandle.Kill();
    RefreshUI(_level);
}

void SpendAreaInteractable::ScaleLabelBy(float factor) {
    // Or running across a corner would leave the label a little smaller every time.
    CompleteTweens(_scalableUI);
    TweenScale(_scalableUI, _scalableUI->LocalScale() * factor, LabelScaleSeconds);
}

Routine SpendAreaInteractable::Pay() {
    ScaleLabelBy(MaxUIScale);
    // A paid area can still be entered while it shrinks.
    if (_level >= 1 || IsUnlocked()) {
        co_return;
    }
    co_await PayWhileStill({.amountLeft = [this] { return RequireMoneyLeft(); },
                            .receive = [this](int step) { Receive(step); },
                            .complete = [this] { Complete(); }});
}

// The step is added first, so that the display and the pitch already include it.
void SpendAreaInteractable::Receive(int step) {
    _profile->MoneySpent += step;
    RefreshUI(_level);
    AudioSourcePlus->SetAudioClip(_spendingSound);
    AudioSourcePlus->PlayRandomized(SoundVolume, PaymentPitch(PaidFraction()));
}

void SpendAreaInteractable::Complete() {
    OnSpendComplete.Raise();
    Game::Instance().StartRoutine(PlayOut(_unlockFX));
    // The last payment tick has just used this same source, so its cooldown is cleared before the
    // unlock sound.
    AudioSourcePlus->ResetCooldown();
    AudioSourcePlus->SetAudioClip(_unlockSound);
    AudioSourcePlus->PlayRandomized(SoundVolume);
    StartRoutine(ShrinkAway(ShrinkSeconds));
}

Routine SpendAreaInteractable::ShrinkAway(float seconds) {
    co_await TweenScale(GetTransform(), Vectors::Zero, seconds).Eased(Ease::Flash);
    SetEnabled(false);
}

}  // namespace switchback
