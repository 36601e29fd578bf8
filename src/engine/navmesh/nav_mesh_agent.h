#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/navmesh/nav_mesh_filter.h"
#include "engine/navmesh/nav_mesh_path.h"
#include "engine/scene/component.h"

namespace switchback {

class Route;
struct Walker;

/// Walks its object over the navigation mesh to a destination, feet on the ground, stepping round other agents.
///
/// Agents that stand are never pushed, and agents that walk are never held up, so each arrives exactly and stays
/// there. Others may move the object; the agent goes on from wherever it finds itself. Even its queries first catch
/// up with such moves and with changes to the mesh, which is why they are not const.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;

    void SetAgentType(int agentType);
    std::uint32_t AreaMask() const;
    void SetAreaMask(std::uint32_t areaMask);

    /// The room it keeps from other agents; that from walls comes with its type.
    void SetRadius(float radius) { _radius = radius; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Degrees per second. It only turns the object; the direction of travel changes at once.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float angularSpeed) { _angularSpeed = angularSpeed; }

    /// False while disabled, and while there is no mesh nearby.
    bool IsOnNavMesh();

    /// Plans inside the call; false when the agent or the destination is far from any mesh. An agent that cannot get
    /// all the way goes as near as it can, and goes on by itself when the way opens.
    bool SetDestination(const Vector3& destination);

    /// A stopped agent keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }

    /// Whether `RemainingDistance` is above 0, without measuring it.
    bool HasDistanceLeft();
    /// Exactly 0 from the arrival on, also at the end of a partial path.
    float RemainingDistance();
    NavMeshPathStatus PathStatus();

    /// Replaces `corners` with the path's, starting with the agent's own position; none when there is no path.
    void ReadCorners(std::vector<Vector3>& corners);

    /// Of the last frame's walking.
    const Vector3& Velocity() const { return _velocity; }

    /// Pushes the agent along the mesh, keeping its path.
    void Move(const Vector3& offset);

    /// Jumps to the position, or onto the mesh near it, and forgets the destination.
    void Warp(const Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;

    Walker AsWalker() const;
    void Advance(float deltaTime, std::span<const Walker> walkers, std::size_t self);
    void Walk(float deltaTime, std::span<const Walker> walkers, std::size_t self);
    void WalkStraight(float distance);
    void LookAhead();

    NavMeshFilter Filter() const;
    void CatchUp();
    void FollowOutsideMove();
    void FollowMeshChange();
    bool Place(const Vector3& position, float reach);
    void Plan();
    void WritePosition();

    int _agentType = 0;
    std::vector<std::string> _areas;  ///< The names of the areas it may cross; empty for all.
    float _radius = 0.5f;
    float _height = 2.0f;
    float _speed = 3.5f;
    float _angularSpeed = 360.0f;
    float _acceleration = 12.0f;

    std::optional<std::uint32_t> _areaMask;  ///< Set at run time, in place of `_areas`.
    std::unique_ptr<Route> _route;
    int _meshRevision = -1;
    std::optional<Vector3> _destination;
    bool _isUnderway = false;
    bool _isStopped = false;

    Vector3 _writtenPosition;
    /// From the agent's place on the mesh to its object, while that slides out of a hole carved under it.
    Vector3 _lag;

    std::optional<Vector3> _waypoint;  ///< Holds for as long as the agent heads straight for it.
    bool _waypointEndsLeg = false;
    float _secondsToShortcut = 0.0f;
    float _pace = 0.0f;
    float _sidestep = 0.0f;
    Vector3 _velocity;
};

}  // namespace switchback
