#pragma once

#include <limits>
#include <set>
#include <vector>

#include "engine/math/vector.h"
#include "navigation/places/navigation_off_mesh_link.h"

namespace switchback {

class PlatformGround;

/// A platform that shuttles between two stops. It leaves when somebody stands on it, comes for those who wait at an
/// end of its link, and otherwise keeps to the stop nearest the player.
class Elevator : public NavigationOffMeshLink {
public:
    // Seconds.
    static constexpr float MoveToPlayerInterval = 2.0f;
    static constexpr float DelayToMoveWhenCharacterStepIn = 0.25f;
    static constexpr float DelayToMoveAfterDestinationReached = 2.0f;

    /// A standing place on the platform. It stays taken until the platform next arrives.
    class ElevatorSpot {
    public:
        /// Takes the spot that it returns; null when all are taken.
        static ElevatorSpot* GetFirstSpotAvailable(std::vector<ElevatorSpot>& spots);

        void Fields(FieldVisitor& field);

        const Ref<Transform>& Spot() const { return _spot; }

        bool IsAvailable = true;

    private:
        Ref<Transform> _spot;
    };

    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;

    /// From stop to stop, as first measured.
    float Length();
    SceneObject& Model() const { return Owner(); }

protected:
    Routine OnLinkEnteredRoutine(Ref<Navigator> navigator, Ref<Transform> entryTransform,
                                 Ref<Transform> exitTransform) override;
    void OnLinkExited(const Ref<Navigator>& navigator, const Ref<Transform>& entryTransform,
                      const Ref<Transform>& exitTransform) override;

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine CallPlatform(Ref<Transform> stop);
    Routine Board(Ref<Navigator> rider, Ref<Transform> stop);
    Routine Alight(Ref<Navigator> rider, Vector3 exit);

    const Ref<Transform>& ClosestWaypoint(const Vector3& position) const;
    const Ref<Transform>& FarthestWaypoint(const Vector3& position) const;
    bool IsPlatformAt(const Transform& stop) const;
    bool IsPlatformFree() const;
    void SendPlatformTo(const Transform& stop);
    void OnArrived();
    void HoldPlatform();
    void ReleaseSpots();

    Ref<Transform> _waypointA;
    Ref<Transform> _waypointB;
    std::vector<ElevatorSpot> _crewmateSpots;  ///< In order of preference.
    float _averageSpeed = 5.0f;

    Ref<PlatformGround> _platformGround;
    std::set<Ref<Navigator>> _boardingRiders;
    bool _isMoving = false;
    float _timeLeftToMove = DelayToMoveWhenCharacterStepIn;
    float _timeLeftForMoveToPlayer = MoveToPlayerInterval;
    double _latestMoveTweenCompleteTime = -std::numeric_limits<double>::infinity();
    float _length = -1.0f;
};

}  // namespace switchback
