/*
 * Keeps navigators in line along a polyline of waypoints, each place being a distance from the
 * head called progress. `AddNavigator` gives a newcomer the next progress after the last member,
 * and `Respace` deals out 0, one spacing, two spacings and so on whenever the line changes.
 * `StretchAt` turns a progress into a position and a facing. Destroyed members have to be dropped
 * before the list is walked, since walking it dereferences every navigator.
 */
#include "navigation/places/navigation_queue.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "navigation/navigators/navigator.h"

namespace switchback {

NavigationQueue::Item NavigationQueue::Item::Create(const Ref<switchback::Navigator>& navigator, float progress) {
    Item item;
    item.Navigator = navigator;
    item.Progress = progress;
    return item;
}

void NavigationQueue::Item::Update(const NavigationQueue& queue) {
    const bool isMoving = Navigator->IsMoving();
    // True only in the frame where the member goes from moving to resting, so a rotation set later
    // is not overwritten while it stands.
    if (std::exchange(_wasMoving, isMoving) && !isMoving) {
        const std::optional<Stretch> stretch = queue.StretchAt(Progress);
        // A stretch of no length points nowhere.
        if (!stretch || !Approximately(stretch->start, stretch->end)) {
            Navigator->SetRotation(queue.GetRotationFromProgress(Progress));
        }
    }
}

void NavigationQueue::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_waypoints", _waypoints);
    field("_distanceBetweenNavigators", _distanceBetweenNavigators);
}

const std::vector<NavigationQueue::Item>& NavigationQueue::Navigators() {
    DropDestroyedMembers();
    return _navigators;
}

bool NavigationQueue::NavigatorAlreadyInQueue(const Ref<Navigator>& navigator) const {
    return std::ranges::any_of(_navigators, [&](const Item& item) { return item.Navigator == navigator; });
}

bool NavigationQueue::IsFull() {
    // A place exactly at the end is still allowed: a length of 5 with a spacing of 1 takes six
    // members, at 0 to 5. A single waypoint has length 0 and takes one.
    return _waypoints.empty() || GetNewNavigatorProgress() > _length;
}

bool NavigationQueue::AddNavigator(const Ref<Navigator>& navigator) {
    if (!_isInitialized || !navigator || IsFull() || NavigatorAlreadyInQueue(navigator)) {
        return false;
    }
    // Worked out before the push, as it builds on the last member's progress.
    const float progress = GetNewNavigatorProgress();
    _navigators.push_back(Item::Create(navigator, progress));
    navigator->Stop();
    navigator->MoveTo(GetPositionFromProgress(progress), true);
    return true;
}

bool NavigationQueue::RemoveNavigator(const Ref<Navigator>& navigator) {
    if (!NavigatorAlreadyInQueue(navigator)) {
        return false;
    }
    // Destroyed members go in the same pass because `Respace` calls into everyone who is left.
    std::erase_if(_navigators, [&](const Item& item) { return item.Navigator == navigator || !item.Navigator; });
    if (navigator) {
        navigator->Stop();
    }
    Respace();
    return true;
}

float NavigationQueue::GetNewNavigatorProgress() {
    return Navigators().empty() ? 0.0f : _navigators.back().Progress + _distanceBetweenNavigators;
}

Vector3 NavigationQueue::GetPositionFromProgress(float progress) const {
    if (const std::optional<Stretch> stretch = StretchAt(progress)) {
        return Lerp(stretch->start, stretch->end, stretch->fraction);
    }
    // Beyond the last waypoint the tail's position is used, and without waypoints the queue's own.
    return _waypoints.empty() ? GetTransform().Position() : _waypoints.back()->Position();
}

Quaternion NavigationQueue::GetRotationFromProgress(float progress) const {
    const std::optional<Stretch> stretch = StretchAt(progress);
    // Waypoints start at the head, so start minus end points forward along the line.
    return stretch ? LookRotation(stretch->start - stretch->end) : IdentityRotation;
}

// The length is measured once, while `StretchAt` reads the waypoints' current positions; moving
// them later does not change how many members fit.
void NavigationQueue::OnCreate() {
    for (std::size_t i = 1; i < _waypoints.size(); ++i) {
        _length += Distance(_waypoints[i - 1]->Position(), _waypoints[i]->Position());
    }
    _isInitialized = true;
    StartRoutine(RespaceNextFrame());
}

void NavigationQueue::OnFrame() {
    DropDestroyedMembers();
    for (Item& item : _navigators) {
        item.Update(*this);
    }
}

Routine NavigationQueue::RespaceNextFrame() {
    co_await NextFrame();
    DropDestroyedMembers();
    Respace();
}

void NavigationQueue::Respace() {
    float progress = 0.0f;
    for (Item& item : _navigators) {
        item.Progress = progress;
        item.Navigator->MoveTo(GetPositionFromProgress(progress), true);
        progress += _distanceBetweenNavigators;
    }
}

void NavigationQueue::DropDestroyedMembers() {
    // Respacing sends everyone a new move order, so it happens only when someone was dropped.
    if (std::erase_if(_navigators, [](const Item& item) { return !item.Navigator; }) > 0) {
        Respace();
    }
}

// With stretches of 3 and 4, a progress of 5 passes the first and lies (5 - 3) / 4 = 0.5 along the
// second. A progress of exactly 3 belongs to the end of the first. Nothing is returned past the
// last waypoint or with fewer than two.
std::optional<NavigationQueue::Stretch> NavigationQueue::StretchAt(float progress) const {
    float covered = 0.0f;
    for (std::size_t i = 1; i < _waypoints.size(); ++i) {
        const Vector3 start = _waypoints[i - 1]->Position();
        const Vector3 end = _waypoints[i]->Position();
        const float length = Distance(start, end);
        if (covered + length >= progress) {
            return Stretch{start, end, length > 0.0f ? (progress - covered) / length : 0.0f};
        }
        covered += length;
    }
    return std::nullopt;
}

}  // namespace switchback
