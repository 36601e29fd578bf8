#include "world/workers/loader_ai.h"

#include "engine/scene/scene.h"
#include "foundation/geometry/vector3_utils.h"
#include "game/levels/normal_level.h"
#include "navigation/service/navigation.h"
#include "world/characters/npc_character.h"
#include "world/items/item_pile.h"
#include "world/stations/refill_point_interactable.h"

namespace switchback {
namespace {

constexpr float CheckSeconds = 0.2f;
constexpr float ArrivedSquared = 0.05f;
/// How far the middle of a station's trigger may lie from walkable ground.
constexpr float GroundSearchDistance = 2.0f;

/// Nothing for a shelf that cannot be stocked now: it is not built, or no storage holds its good.
std::optional<Vector3> SupplyOf(const Ref<RefillPointInteractable>& shelf) {
    if (!shelf || !shelf->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return NormalLevel::Current()->TryGetStoragePosition(shelf->Item());
}

}  // namespace

void LoaderAI::SetState(StateType state) {
    if (std::exchange(_state, state) == state) {
        return;
    }
    if (state == StateType::Loading) {
        RunState(Loading());
    } else {
        ReleaseRefillPoint();
        RunState(state == StateType::Idle ? Idle() : Routine());
    }
}

float LoaderAI::MoveSpeed() const {
    return NPCCharacter()->MoveSpeed();
}

void LoaderAI::SetMoveSpeed(float speed) {
    NPCCharacter()->SetMoveSpeed(speed);
}

bool LoaderAI::TryGetRefillPoint() {
    ReleaseRefillPoint();
    // Reserving a shelf makes the level offer the next emptiest.
    std::vector<Ref<RefillPointInteractable>> passedOver;
    while (const auto shelf = NormalLevel::Current()->TryGetEmptiestRefillPoint(GetTransform().Position())) {
        shelf->RegisterLoader();
        if (SupplyOf(shelf)) {
            _targetRefillPoint = shelf;
            break;
        }
        passedOver.push_back(shelf);
    }
    for (const Ref<RefillPointInteractable>& shelf : passedOver) {
        shelf->UnregisterLoader();
    }
    return _targetRefillPoint.IsAlive();
}

void LoaderAI::OnCreate() {
    WorkerAI::OnCreate();
    // By the local pose, which is right even while the hut is still growing from nothing.
    const Transform& transform = GetTransform();
    _idleTransform = SceneObject::Create("IdleTransform", transform.Parent());
    _idleTransform->GetTransform().SetLocalPose(transform.LocalPosition(), transform.LocalRotation(), Vectors::One);
}

void LoaderAI::OnDestroy() {
    Destroy(_idleTransform);
}

void LoaderAI::SetOnDuty(bool isOnDuty) {
    if (!isOnDuty && Owner().IsActiveInHierarchy()) {
        StopWalking();
    }
    SetState(isOnDuty ? StateType::Idle : StateType::None);
}

Routine LoaderAI::Idle() {
    const Ref<Transform> home = _idleTransform->GetTransform();
    WalkTo(home->Position());
    for (; Enabled(); co_await Seconds(CheckSeconds)) {
        if (!IsWalking() && Vector3Utils::SqrDistance(GetNavigator().Position(), home->Position()) > ArrivedSquared) {
            WalkTo(home->Position());
        }
        if (TryGetRefillPoint()) {
            break;
        }
    }
    StopWalking();
    co_await NextFrame();
    if (Enabled()) {
        SetState(StateType::Loading);
    }
}

Routine LoaderAI::Loading() {
    if (TakeRefillPoint()) {
        while (Enabled() && ContinueHaul()) {
            co_await Seconds(CheckSeconds);
        }
    }
    StopWalking();
    co_await NextFrame();
    SetState(StateType::Idle);
}

bool LoaderAI::TakeRefillPoint() {
    const std::optional<Vector3> supply = SupplyOf(_targetRefillPoint);
    if (!supply) {
        return false;
    }
    _storagePosition = *supply;
    const bool hasGoods = Pile().Contains(*_targetRefillPoint->Item());
    if (!hasGoods) {
        Pile().Empty();
    }
    HeadFor(hasGoods ? Stop::Shelf : Stop::Storage);
    return true;
}

bool LoaderAI::ContinueHaul() {
    const std::optional<Vector3> supply = SupplyOf(_targetRefillPoint);
    if (!supply || _targetRefillPoint->IsFull()) {
        return TryGetRefillPoint() && TakeRefillPoint();
    }
    // A storage that has just been uncovered grows from a point, and its front moves out with it.
    if (std::exchange(_storagePosition, *supply) != *supply && _nextStop == Stop::Storage) {
        HeadFor(Stop::Storage);
    }
    if (IsWalking() && IsAt(_destination)) {
        StopWalking();
    }

    // The shelf takes the goods at the edge of its trigger, where hikers may keep the loader from getting any nearer.
    const bool hasArrived = !IsWalking() && IsAt(_destination);
    if (_nextStop == Stop::Shelf && (hasArrived || Pile().IsEmpty())) {
        if (!TryGetRefillPoint() || !TakeRefillPoint()) {
            return false;
        }
        HeadFor(Stop::Storage);
    } else if (hasArrived && Pile().IsFull()) {
        HeadFor(Stop::Shelf);
    } else if (!hasArrived && !IsWalking()) {
        HeadFor(_nextStop);
    }
    return true;
}

void LoaderAI::ReleaseRefillPoint() {
    if (const auto shelf = std::exchange(_targetRefillPoint, nullptr)) {
        shelf->UnregisterLoader();
    }
}

void LoaderAI::HeadFor(Stop stop) {
    _nextStop = stop;
    const Vector3 station = stop == Stop::Shelf ? _targetRefillPoint->TriggerPosition() : _storagePosition;
    _destination = Navigation::Instance().SamplePosition(station, GetNavigator(), GroundSearchDistance);
    WalkTo(_destination);
}

bool LoaderAI::IsAt(Vector3 position) const {
    return Vector3Utils::SqrDistanceXZ(GetNavigator().Position(), position) < ArrivedSquared;
}

}  // namespace switchback
