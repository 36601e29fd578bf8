/*
 * Lodges a hiker for a night, wears out with use and is mended by those who stand at it. Sleep
 * takes the fee and counts down UseLeft, and UnregisterHiker shuts the door and, if the tent is
 * worn out, shows the tears and the gauge. RepairWhileAttended then runs the cleaning time down
 * until Repair grants a new use. UseLeft sits in the profile record handed in by LoadProfile,
 * while the blend shapes of door and canvas only display the state.
 */
#include "world/camps/tent.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/time.h"
#include "engine/tweens/transform_tweens.h"
#include "game/profile/saved_amount.h"
#include "navigation/navigators/navigator.h"
#include "ui/world/ui_gauge_completion.h"
#include "world/camps/camp.h"
#include "world/economy/building.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/money_stack.h"
#include "world/player/interactor_extender.h"
#include "world/workers/reparator_ai.h"

namespace switchback {
namespace {

constexpr float NightSeconds = 5.0f;
constexpr float PunchAmount = 0.1f;
constexpr float PunchSeconds = 1.5f;

// Blend shapes.
constexpr int DoorOpen = 0;
constexpr int DoorTorn = 1;
constexpr int CanvasTorn = 0;
constexpr float FullWeight = 100.0f;
constexpr float BlendSeconds = 0.5f;

// Decides who is taken on as a cleaner: the player, or an interactor whose object carries a
// ReparatorAI. Others may touch the tent without any effect on the repair.
bool CanRepair(const IInteractor& interactor) {
    return InteractorExtender::IsPlayer(interactor) || interactor.Owner().Find<ReparatorAI>();
}

}  // namespace

void Tent::GameProfile::Fields(FieldVisitor& field) {
    field("UseLeft", UseLeft);
    field("Upgrade", Upgrade);
}

void Tent::Fields(FieldVisitor& field) {
    Interactable::Fields(field);
    field("_enterTransform", _enterTransform);
    field("_model", _model);
    field("_doorMeshRenderer", _doorMeshRenderer);
    field("_tentMeshRenderer", _tentMeshRenderer);
    field("_uiGaugeCompletion", _uiGaugeCompletion);
    field("_timeToClean", _timeToClean);
}

void Tent::LoadProfile(std::shared_ptr<GameProfile> profile) {
    _profile = std::move(profile);
    // Worn out: the tent waits for a repair instead of lodging anyone for nothing.
    MendSavedAmount(_profile->UseLeft, "UseLeft", Owner().Path());
    if (!_profile->Upgrade) {
        _profile->Upgrade = std::make_shared<UpgradeInteractable::GameProfile>();
    }
    if (const Ref<UpgradeInteractable> zone = GetUpgradeInteractable()) {
        zone->LoadProfile(_profile->Upgrade);
    }
    if (!IsRepaired()) {
        // A tent loaded in a worn state is torn at once, without the half-second blend that
        // ChangeRepairedState would play.
        ShowTears(FullWeight);
        WearOut();
    }
}

bool Tent::IsBuilt() const {
    // The building is looked up on the first call and kept, and inactive parents are searched as
    // well.
    if (!_building) {
        _building = Owner().FindInParents<Building>(Inactive::Include);
    }
    return _building->IsUnlocked();
}

// Needs a registered hiker, as it uses _hikerAI both before and after the wait.
Routine Tent::Sleep() {
    _hikerAI->GetNavigator().LookAt(_model->GetTransform().Position(), true);
    PunchScale(_model->GetTransform(), Vector3(PunchAmount), PunchSeconds, 1, 1.0f);
    ChangeUseState();
    co_await Seconds(NightSeconds);

    // The use and the fee are both settled after the wait, so a night that is stopped early costs
    // neither.
    --_profile->UseLeft;
    _hikerAI->LootMoney(Owner().FindInParents<Camp>(Inactive::Include)->MoneyStack(), Price);
}

void Tent::UnregisterHiker() {
    // Cleared first, because ChangeUseState reads it to choose between an open and a shut door.
    _hikerAI = nullptr;
    ChangeUseState();
    // Sleep has already counted the use, but the tears and the gauge wait until the hiker is out.
    if (!IsRepaired()) {
        ChangeRepairedState();
        WearOut();
    }
}

void Tent::RegisterCleaner(IInteractor& interactor) {
    _interactorRegistered.emplace_back(interactor);
    if (!_repairRoutineHandle.IsRunning()) {
        _repairRoutineHandle = StartRoutine(RepairWhileAttended());
    }
}

void Tent::UnregisterCleaner(IInteractor& interactor) {
    // Interactors that were never taken on as cleaners come through here too; for them nothing is
    // erased.
    std::erase(_interactorRegistered, &interactor);
}

void Tent::Repair() {
    // Has to come before ChangeRepairedState, which looks at the repaired state to pick its target
    // weight. Each repair sets the count to one use, whatever it was.
    _profile->UseLeft = 1;
    _uiGaugeCompletion->SetEnabled(false);
    ChangeRepairedState();
    NotifyCanInteractChanged();
}

void Tent::OnBeginInteract(IInteractor& interactor) {
    if (CanRepair(interactor)) {
        RegisterCleaner(interactor);
    }
}

void Tent::OnEndInteract(IInteractor& interactor) {
    UnregisterCleaner(interactor);
}

Ref<UpgradeInteractable> Tent::GetUpgradeInteractable() const {
    // A tent without an upgrade zone finds nothing to keep, so it searches again on each call.
    if (!_upgradeInteractable) {
        _upgradeInteractable = Owner().FindInChildren<UpgradeInteractable>(Inactive::Include);
    }
    return _upgradeInteractable;
}

int Tent::Rank() const {
    // The getter has to run first, since it fills the field that is read next. Without a zone the
    // rank is 0.
    return GetUpgradeInteractable() ? _upgradeInteractable->Rank() : 0;
}

Routine Tent::RepairWhileAttended() {
    _uiGaugeCompletion->SetScaleUp(true);
    // One routine serves all cleaners, so two of them are no faster than one. When the last one
    // leaves, the time left stays in its field and the next cleaner carries on from there.
    while (!IsRepaired() && std::ranges::any_of(_interactorRegistered, &Ref<IInteractor>::IsAlive)) {
        _timeToCleanLeft -= Time::Delta();
        // With 4 seconds to clean and 1 left, progress is 0.75. A cleaning time of zero or less
        // counts as done at once, which also avoids dividing by zero.
        const float progress = _timeToClean > 0.0f ? (_timeToClean - _timeToCleanLeft) / _timeToClean : 1.0f;
        _uiGaugeCompletion->RefreshFillAmount(progress);
        if (progress >= 1.0f) {
            Repair();
        } else {
            co_await NextFrame();
        }
    }
    _uiGaugeCompletion->SetScaleUp(false);
}

void Tent::WearOut() {
    _uiGaugeCompletion->SetEnabled(true);
    _uiGaugeCompletion->RefreshFillAmount(0.0f);
    // Wearing out is the point where the cleaning starts from the beginning; a pause in the repair
    // does not reset it.
    _timeToCleanLeft = _timeToClean;
    // Those who already stand in the tent were turned down while it was whole.
    RestartInteractions();
}

void Tent::ChangeUseState() {
    const Ref<SkinnedRenderer> door = _doorMeshRenderer;
    // Starts from the current weight, so a door caught halfway moves on from there without a jump.
    TweenValue(door, door->BlendShapeWeight(DoorOpen), _hikerAI ? FullWeight : 0.0f, BlendSeconds,
               [door](float weight) { door->SetBlendShapeWeight(DoorOpen, weight); });
}

void Tent::ChangeRepairedState() {
    TweenValue(*this, _doorMeshRenderer->BlendShapeWeight(DoorTorn), IsRepaired() ? 0.0f : FullWeight, BlendSeconds,
               [this](float weight) { ShowTears(weight); });
}

void Tent::ShowTears(float weight) {
    // Door and canvas tear together at the same weight, though the tear has a different shape
    // index on each mesh.
    _doorMeshRenderer->SetBlendShapeWeight(DoorTorn, weight);
    _tentMeshRenderer->SetBlendShapeWeight(CanvasTorn, weight);
}

}  // namespace switchback
