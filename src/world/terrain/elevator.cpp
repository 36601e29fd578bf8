/*
 * Moves a platform between two waypoints and takes navigators across the link with it. A rider's
 * routine calls the platform to the near stop, claims a spot, waits for the far stop and alights,
 * while OnFrame decides when to leave with somebody aboard and when to go to the player. The two
 * meet in shared state: _isMoving, the departure timer and the set of boarding riders. Trips start
 * in SendPlatformTo and end in OnArrived.
 */
#include "world/terrain/elevator.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/tweens/transform_tweens.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/scene/layer.h"
#include "navigation/ground/platform_ground.h"
#include "navigation/navigators/navigator.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

// Squared distances: 0.01 means within 0.1 units, and 0.05 within about 0.22.
constexpr float AtStopSquared = 0.01f;
constexpr float AtSpotSquared = 0.01f;
constexpr float AtExitSquared = 0.05f;

constexpr double SecondsBeforeAnsweringACall = 1.0;
constexpr float SecondsBeforeAlighting = 0.5f;
constexpr float SecondsOfPatience = 3.0f;

}  // namespace

Elevator::ElevatorSpot* Elevator::ElevatorSpot::GetFirstSpotAvailable(std::vector<ElevatorSpot>& spots) {
    const auto found = std::ranges::find_if(spots, &ElevatorSpot::IsAvailable);
    if (found == spots.end()) {
        return nullptr;
    }
    found->IsAvailable = false;
    return &*found;
}

void Elevator::ElevatorSpot::Fields(FieldVisitor& field) {
    field("_spot", _spot);
}

void Elevator::Fields(FieldVisitor& field) {
    NavigationOffMeshLink::Fields(field);
    field("_waypointA", _waypointA);
    field("_waypointB", _waypointB);
    field("_crewmateSpots", _crewmateSpots);
    field("_averageSpeed", _averageSpeed);
}

void Elevator::CheckFields() const {
    // Written as a negation so that NaN is refused as well. The speed is a divisor in
    // SendPlatformTo.
    if (_crewmateSpots.empty() || !(_averageSpeed > 0.0f)) {
        throw ContentError("An elevator needs a spot to stand on and a speed above 0.");
    }
}

float Elevator::Length() {
    // A negative length means not measured yet. Afterwards the value is kept, even if the
    // waypoints move.
    if (_length < 0.0f) {
        _length = Distance(_waypointA->Position(), _waypointB->Position());
    }
    return _length;
}

Routine Elevator::OnLinkEnteredRoutine(Ref<Navigator> navigator, Ref<Transform> /*entryTransform*/,
                                       Ref<Transform> exitTransform) {
    navigator->Owner().SetLayer(Layer::CharacterPhysicPassCharacter());
    navigator->SetCarve(false);
    // Both stops are fixed before boarding, because they are judged from the rider's position,
    // which is about to change.
    const Ref<Transform> near = ClosestWaypoint(navigator->Position());
    const Ref<Transform> far = FarthestWaypoint(navigator->Position());
    navigator->LookAt(near->Position(), true);

    co_await Board(navigator, near);

    navigator->LookAt(exitTransform->Position(), true);
    // Within 0.1 of the stop counts as there, so this wait can end slightly before the trip itself
    // does.
    while (!IsPlatformAt(*far)) {
        co_await NextFrame();
    }
    co_await Seconds(SecondsBeforeAlighting);
    co_await Alight(navigator, exitTransform->Position());
}

void Elevator::OnLinkExited(const Ref<Navigator>& navigator, const Ref<Transform>& /*entryTransform*/,
                            const Ref<Transform>& /*exitTransform*/) {
    // Covers a rider whose crossing ends while it is still boarding. Left in the set, it would
    // keep IsPlatformFree false and the platform would answer no more calls.
    _boardingRiders.erase(navigator);
    if (navigator) {
        navigator->SetCarve(true);
        navigator->Owner().SetLayer(Layer::CharacterPhysicDefault());
    }
}

void Elevator::OnCreate() {
    NavigationOffMeshLink::OnCreate();
    _platformGround = Owner().FindInChildren<PlatformGround>();
}

void Elevator::OnFrame() {
    if (_isMoving) {
        return;
    }
    if (_platformGround->HasCharacter()) {
        // Runs down only while somebody is aboard a resting platform. After an arrival it starts
        // from 2 seconds, which leaves time to step off; once the platform is empty, it goes back
        // to 0.25.
        if (_timeLeftToMove > 0.0f) {
            _timeLeftToMove -= Time::Delta();
        } else {
            SendPlatformTo(*FarthestWaypoint(_platformGround->GetTransform().Position()));
        }
        return;
    }

    _timeLeftToMove = DelayToMoveWhenCharacterStepIn;
    if (_timeLeftForMoveToPlayer > 0.0f) {
        _timeLeftForMoveToPlayer -= Time::Delta();
    } else if (const Ref<GameCharacterMovement> player = GamePlayer::ControlledBody(); player && IsPlatformFree()) {
        SendPlatformTo(*ClosestWaypoint(player->GetTransform().Position()));
        // Restarted even if the platform was already at that stop and no trip began, so the next
        // look at the player comes about 2 seconds later.
        _timeLeftForMoveToPlayer = MoveToPlayerInterval;
    }
}

Routine Elevator::CallPlatform(Ref<Transform> stop) {
    while (_isMoving || !IsPlatformAt(*stop)) {
        // Asked again each frame, since the platform may be busy now and free later. After a trip
        // it rests for a second before it answers; the initial minus infinity lets the very first
        // call through at once.
        if (IsPlatformFree() && Time::Now() - _latestMoveTweenCompleteTime > SecondsBeforeAnsweringACall) {
            SendPlatformTo(*stop);
        }
        co_await NextFrame();
    }
}

Routine Elevator::Board(Ref<Navigator> rider, Ref<Transform> stop) {
    co_await CallPlatform(stop);
    const ElevatorSpot* spot = nullptr;
    while (!(spot = ElevatorSpot::GetFirstSpotAvailable(_crewmateSpots))) {
        // Those who took the spots are gone, so no trip would ever free them.
        if (IsPlatformFree()) {
            ReleaseSpots();
        }
        co_await NextFrame();
        // The platform may have left during the wait for a spot, so it has to be back at this stop
        // before the next try.
        co_await CallPlatform(stop);
    }

    // While the rider is in this set the platform is not free, so neither another call nor the
    // player can draw it away. HoldPlatform in the loop puts off the departure that somebody
    // already aboard would cause.
    _boardingRiders.insert(rider);
    rider->MoveTo(spot->Spot(), false);
    while (Vector3Utils::SqrDistanceXZ(rider->Position(), spot->Spot()->Position()) > AtSpotSquared) {
        HoldPlatform();
        co_await NextFrame();
    }
    _boardingRiders.erase(rider);
}

Routine Elevator::Alight(Ref<Navigator> rider, Vector3 exit) {
    rider->MoveTo(exit, false);
    // A rider who cannot walk to the exit is placed there after 3 seconds; otherwise it would go
    // on holding the platform.
    for (float patience = SecondsOfPatience; Vector3Utils::SqrDistanceXZ(rider->Position(), exit) > AtExitSquared;) {
        patience -= Time::Delta();
        if (patience <= 0.0f) {
            rider->WarpTo(exit, rider->Rotation(), true);
            co_return;
        }
        HoldPlatform();
        co_await NextFrame();
    }
}

const Ref<Transform>& Elevator::ClosestWaypoint(const Vector3& position) const {
    // A tie goes to A. FarthestWaypoint builds on this choice, so the two give opposite stops for
    // the same position.
    const bool isNearerB =
        DistanceSquared(position, _waypointA->Position()) > DistanceSquared(position, _waypointB->Position());
    return isNearerB ? _waypointB : _waypointA;
}

const Ref<Transform>& Elevator::FarthestWaypoint(const Vector3& position) const {
    return ClosestWaypoint(position) == _waypointA ? _waypointB : _waypointA;
}

bool Elevator::IsPlatformAt(const Transform& stop) const {
    return DistanceSquared(_platformGround->GetTransform().Position(), stop.Position()) < AtStopSquared;
}

bool Elevator::IsPlatformFree() const {
    return !_isMoving && !_platformGround->HasCharacter() && _boardingRiders.empty();
}

void Elevator::SendPlatformTo(const Transform& stop) {
    if (IsPlatformAt(stop)) {
        return;
    }
    _isMoving = true;
    // A trip is given the full length over the average speed, so 20 units at 5 per second take 4
    // seconds; the easing only spreads the speed within that time. The callback uses this object,
    // hence the tie to it.
    TweenPosition(_platformGround->GetTransform(), stop.Position(), Length() / _averageSpeed)
        .Eased(Ease::InOutCubic)
        .TiedTo(*this)
        .Then([this] { OnArrived(); });
}

void Elevator::OnArrived() {
    _timeLeftToMove = DelayToMoveAfterDestinationReached;
    _timeLeftForMoveToPlayer = MoveToPlayerInterval;
    _latestMoveTweenCompleteTime = Time::Now();
    _isMoving = false;
    // Riders do not give back their spots themselves, so arrival frees them all together.
    ReleaseSpots();
}

void Elevator::HoldPlatform() {
    // Only ever lengthens the wait: 0.1 seconds left become 0.25, but 1.5 stay 1.5.
    _timeLeftToMove = std::max(_timeLeftToMove, DelayToMoveWhenCharacterStepIn);
}

void Elevator::ReleaseSpots() {
    for (ElevatorSpot& spot : _crewmateSpots) {
        spot.IsAvailable = true;
    }
}

}  // namespace switchback
