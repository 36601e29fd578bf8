#pragma once

#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace switchback {

class Navigator;

/// A waiting line along a row of waypoints. It walks its members to their places, and closes up when one leaves or
/// is destroyed.
class NavigationQueue : public Component {
public:
    class Item {
    public:
        static Item Create(const Ref<switchback::Navigator>& navigator, float progress);

        /// Turns a member that has just come to rest towards the head of the line.
        void Update(const NavigationQueue& queue);

        Ref<switchback::Navigator> Navigator;
        float Progress = 0.0f;  ///< The distance from the head, along the line.

    private:
        bool _wasMoving = false;
    };

    void Fields(FieldVisitor& field) override;

    /// Head first. Adding or removing a member changes the list.
    const std::vector<Item>& Navigators();
    bool NavigatorAlreadyInQueue(const Ref<Navigator>& navigator) const;
    bool IsFull();

    /// Sends the navigator to the end of the line; false when the line is full or already holds it.
    bool AddNavigator(const Ref<Navigator>& navigator);
    /// Stops the navigator; false when it is no member.
    bool RemoveNavigator(const Ref<Navigator>& navigator);

    float Length() const { return _length; }
    void SetLength(float length) { _length = length; }
    float GetNewNavigatorProgress();
    Vector3 GetPositionFromProgress(float progress) const;
    Quaternion GetRotationFromProgress(float progress) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// The stretch between two waypoints on which some progress lies.
    struct Stretch {
        Vector3 start;
        Vector3 end;
        float fraction;
    };

    Routine RespaceNextFrame();
    void Respace();
    void DropDestroyedMembers();
    std::optional<Stretch> StretchAt(float progress) const;

    std::vector<Ref<Transform>> _waypoints;  ///< From the head to the tail.
    float _distanceBetweenNavigators = 1.0f;

    std::vector<Item> _navigators;
    bool _isInitialized = false;
    float _length = 0.0f;
};

}  // namespace switchback
