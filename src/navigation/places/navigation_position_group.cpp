/*
 * Lends out a fixed list of spots, at most one to each navigator. `Add` picks a free spot by the
 * distribution rule, marks it taken and pairs the navigator with a claim record from a pool;
 * `Release` undoes all of this and is the one way back for `Remove`, `RemoveAll` and destroyed
 * holders. While the accessibility check is on, spots count only after
 * `RefreshAccessiblePositions` has found them reachable, so it has to run before the first `Add`
 * can succeed.
 */
#include "navigation/places/navigation_position_group.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "navigation/navigators/navigator.h"
#include "navigation/service/navigation.h"

namespace switchback {
namespace {

/// How far from the mesh a reachable spot may lie.
constexpr float SpotReach = 0.4f;

}  // namespace

void NavigationPositionGroup::AccessibleTransform::Fields(FieldVisitor& field) {
    field("_transform", _transform);
}

Vector3 NavigationPositionGroup::AccessibleTransform::Pos() const {
    return _transform->Position();
}

// The path is calculated from the spot to the origin, for a small walking navigator whoever claims
// the spot later. A path that gets only part of the way does not count. A spot already known to be
// reachable returns false, so that the caller counts it once.
bool NavigationPositionGroup::AccessibleTransform::RefreshAccessibility(const Vector3& originPos, NavMeshPath& path) {
    if (_isAccessible) {
        return false;
    }
    const Navigation& navigation = Navigation::Instance();
    NavMeshHit hit;
    _isAccessible = navigation.SamplePosition(Pos(), hit, NavigatorSize::Small, false, SpotReach) &&
                    navigation.CalculatePath(hit.position, originPos, path, NavigatorSize::Small, false) &&
                    path.status == NavMeshPathStatus::Complete;
    return _isAccessible;
}

void NavigationPositionGroup::NavigatorInfo::Reset() {
    _waypoint = nullptr;
    _positionReached = false;
    _movementRoutineHandle.Kill();
}

void NavigationPositionGroup::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_distribution", _distribution);
    field("_navPositions", _navPositions);
    field("_maxNavigator", _maxNavigator);
    field("_checkPositionsAccessibility", _checkPositionsAccessibility);
}

bool NavigationPositionGroup::IsFull() {
    // Destroyed holders are released first, or they would still occupy places in the count below.
    ReleaseDestroyedHolders();
    const long holderCount = std::ssize(_navigatorInfosTable);
    const long usableCount = _checkPositionsAccessibility ? _countPosAccessible : std::ssize(_navPositions);
    // The smaller limit wins: with 5 spots, 3 of them reachable, and a maximum of 4, the group is
    // full at 3 holders. With the check on and no spot found yet, an empty group is already full.
    return (_maxNavigator > 0 && holderCount >= _maxNavigator) || holderCount >= usableCount;
}

bool NavigationPositionGroup::Add(const Ref<Navigator>& navigator, std::shared_ptr<INavigatorInfo>& navigatorInfo) {
    if (_poolNavigatorInfos.empty()) {
        InitializeNavigatorInfos();
    }
    navigatorInfo = nullptr;
    // Tested before `IsFull`, so a holder gets its claim back even from a full group.
    if (const auto holder = FindHolder(navigator); holder != _navigatorInfosTable.end()) {
        navigatorInfo = holder->claim;
        return true;
    }
    if (IsFull()) {
        return false;
    }
    AccessibleTransform* spot = GetWaypointFromDistributionType(_distribution, *navigator);
    if (!spot) {
        LogWarning("The given position is NULL !");
        return false;
    }
    spot->_isAvailable = false;
    _poolNavigatorInfos.back()->SetWaypoint(spot);
    // Copied for the caller before the pool's pointer is moved into the table; the emptied pool
    // slot is then popped.
    navigatorInfo = _poolNavigatorInfos.back();
    _navigatorInfosTable.push_back({navigator, std::move(_poolNavigatorInfos.back())});
    _poolNavigatorInfos.pop_back();
    return true;
}

bool NavigationPositionGroup::Remove(const Ref<Navigator>& navigator) {
    const auto holder = FindHolder(navigator);
    if (holder == _navigatorInfosTable.end()) {
        return false;
    }
    Release(holder);
    return true;
}

void NavigationPositionGroup::RemoveAll() {
    // `begin` is taken anew on each pass because `Release` erases the entry it is given.
    while (!_navigatorInfosTable.empty()) {
        Release(_navigatorInfosTable.begin());
    }
}

int NavigationPositionGroup::RefreshAccessiblePositions(const Vector3& originPos, NavMeshPath& path) {
    if (!_checkPositionsAccessibility) {
        return 0;
    }
    int found = 0;
    // Spots found earlier are not tested again, so the count only grows and a spot that becomes
    // blocked later stays usable.
    for (AccessibleTransform& spot : _navPositions) {
        if (spot.RefreshAccessibility(originPos, path)) {
            ++found;
            ++_countPosAccessible;
        }
    }
    return found;
}

void NavigationPositionGroup::InitializeNavigatorInfos() {
    std::generate_n(std::back_inserter(_poolNavigatorInfos), _navPositions.size(), std::make_shared<NavigatorInfo>);
}

NavigationPositionGroup::AccessibleTransform* NavigationPositionGroup::GetWaypointFromDistributionType(
    DistributionType type, const Navigator& navigator) {
    // A member buffer reused between calls. It points into `_navPositions`, as the claims do, so
    // that vector must not be resized while claims are out.
    std::vector<AccessibleTransform*>& freeSpots = _accessibleTransformsBuffer;
    freeSpots.clear();
    for (AccessibleTransform& spot : _navPositions) {
        if (spot.IsAvailable() && (spot.IsAccessible() || !_checkPositionsAccessibility)) {
            freeSpots.push_back(&spot);
        }
    }
    // Must come before the choice, since taking the minimum of an empty range is undefined.
    if (freeSpots.empty()) {
        return nullptr;
    }
    switch (type) {
        case DistributionType::Closest:
            return std::ranges::min(freeSpots, {}, [&](const AccessibleTransform* spot) {
                return Distance(spot->Pos(), navigator.Position());
            });
        case DistributionType::Ordered:
            return freeSpots.front();
        case DistributionType::Random:
            return freeSpots[Random::Range(0, static_cast<int>(freeSpots.size()))];
    }
    return nullptr;
}

std::vector<NavigationPositionGroup::Holder>::iterator NavigationPositionGroup::FindHolder(
    const Ref<Navigator>& navigator) {
    return std::ranges::find_if(_navigatorInfosTable,
                                [&](const Holder& holder) { return holder.navigator == navigator; });
}

void NavigationPositionGroup::Release(std::vector<Holder>::iterator holder) {
    // The entry is moved out first because erasing it invalidates the iterator.
    const Holder released = std::move(*holder);
    _navigatorInfosTable.erase(holder);
    // The spot is freed before `Reset`, which clears the waypoint needed to find it. Whoever still
    // keeps the claim then sees a null waypoint, until the record is handed out again.
    released.claim->Waypoint()->_isAvailable = true;
    released.claim->Reset();
    _poolNavigatorInfos.push_back(released.claim);
    if (released.navigator) {
        released.navigator->Stop();
    }
}

void NavigationPositionGroup::ReleaseDestroyedHolders() {
    // Runs backwards because erasing shifts later entries down. Going forwards with entries 1 and
    // 2 destroyed, erasing 1 would move 2 into its slot and the loop would step over it.
    for (long index = std::ssize(_navigatorInfosTable) - 1; index >= 0; --index) {
        if (!_navigatorInfosTable[index].navigator) {
            Release(_navigatorInfosTable.begin() + index);
        }
    }
}

}  // namespace switchback
