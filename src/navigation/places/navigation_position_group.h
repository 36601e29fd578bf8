#pragma once

#include <memory>
#include <vector>

#include "engine/navmesh/nav_mesh_path.h"
#include "engine/scene/component.h"

namespace switchback {

class Navigator;

/// Hands out a fixed set of spots, one to a navigator. The caller walks the navigator there; the group only stops it
/// when it takes the spot back. A destroyed navigator gives its spot up.
class NavigationPositionGroup : public Component {
public:
    enum class DistributionType { Closest = 0, Ordered = 1, Random = 2 };

    /// One spot.
    class AccessibleTransform {
    public:
        void Fields(FieldVisitor& field);

        const Ref<Transform>& GetTransform() const { return _transform; }
        Vector3 Pos() const;
        /// Once found reachable, a spot stays so.
        bool IsAccessible() const { return _isAccessible; }
        bool IsAvailable() const { return _isAvailable; }

        /// True when this call finds that the spot can be reached from `originPos`. Overwrites `path`.
        bool RefreshAccessibility(const Vector3& originPos, NavMeshPath& path);

    private:
        friend class NavigationPositionGroup;

        Ref<Transform> _transform;

        bool _isAccessible = false;
        bool _isAvailable = true;
    };

    /// A claim on a spot. Its record is reused once the spot has been given back.
    class INavigatorInfo {
    public:
        virtual ~INavigatorInfo() = default;

        /// Lives as long as the group.
        virtual AccessibleTransform* Waypoint() const = 0;
        // These two are for the holder's own bookkeeping.
        virtual bool PositionReached() const = 0;
        virtual RoutineHandle MovementRoutineHandle() const = 0;
    };

    class NavigatorInfo : public INavigatorInfo {
    public:
        AccessibleTransform* Waypoint() const override { return _waypoint; }
        void SetWaypoint(AccessibleTransform* waypoint) { _waypoint = waypoint; }
        bool PositionReached() const override { return _positionReached; }
        void SetPositionReached(bool positionReached) { _positionReached = positionReached; }
        RoutineHandle MovementRoutineHandle() const override { return _movementRoutineHandle; }
        void SetMovementRoutineHandle(RoutineHandle handle) { _movementRoutineHandle = handle; }

        /// Also ends the movement routine.
        void Reset();

    private:
        AccessibleTransform* _waypoint = nullptr;
        bool _positionReached = false;
        RoutineHandle _movementRoutineHandle;
    };

    void Fields(FieldVisitor& field) override;

    DistributionType Distribution() const { return _distribution; }
    void SetDistribution(DistributionType distribution) { _distribution = distribution; }
    const std::vector<AccessibleTransform>& NavPositions() const { return _navPositions; }

    bool IsFull();
    /// Whether any spot can be reached; always true while the check is off.
    bool IsAccessible() const { return !_checkPositionsAccessibility || _countPosAccessible > 0; }

    /// Claims a spot. A navigator that already holds one gets the same claim again.
    bool Add(const Ref<Navigator>& navigator, std::shared_ptr<INavigatorInfo>& navigatorInfo);
    /// Takes the spot back and stops the navigator; false when it holds none.
    bool Remove(const Ref<Navigator>& navigator);
    void RemoveAll();

    /// Tests the spots that are not yet known to be reachable, and returns how many now are. Overwrites `path`.
    int RefreshAccessiblePositions(const Vector3& originPos, NavMeshPath& path);

private:
    struct Holder {
        Ref<Navigator> navigator;
        std::shared_ptr<NavigatorInfo> claim;
    };

    void InitializeNavigatorInfos();
    AccessibleTransform* GetWaypointFromDistributionType(DistributionType type, const Navigator& navigator);
    std::vector<Holder>::iterator FindHolder(const Ref<Navigator>& navigator);
    void Release(std::vector<Holder>::iterator holder);
    void ReleaseDestroyedHolders();

    DistributionType _distribution = DistributionType::Closest;
    std::vector<AccessibleTransform> _navPositions;
    int _maxNavigator = 0;  ///< 0 or less for as many as there are spots.
    bool _checkPositionsAccessibility = true;

    std::vector<Holder> _navigatorInfosTable;
    std::vector<std::shared_ptr<NavigatorInfo>> _poolNavigatorInfos;
    std::vector<AccessibleTransform*> _accessibleTransformsBuffer;
    int _countPosAccessible = 0;
};

}  // namespace switchback
