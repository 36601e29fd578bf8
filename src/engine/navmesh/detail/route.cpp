/*
 * Follows a way over a TiledMesh, one leg at a time. A Detour corridor holds the position and the
 * polygons up to the goal or the first off-mesh link, and _cornersBeyondLeg holds the rest as
 * plain points. Place must succeed before the methods that use the mesh may be called. Plan then
 * fills both parts, MoveTowards shifts the position, NextWaypoint tells where to head, and
 * ReadCorners joins the two parts into one line.
 */
#include "engine/navmesh/detail/route.h"

#include <algorithm>
#include <array>
#include <new>

namespace switchback {
namespace {

constexpr int ShortcutCorners = 4;
constexpr int ShortcutPolygons = 32;

/// A ray that is stopped within this share of its length has reached its corner, which lies on a wall.
constexpr float ReachedShare = 0.99f;
/// A corner this near has been passed.
constexpr float PassedDistance = 0.01f;

constexpr std::size_t MostPolygonsAtAPoint = 4;
constexpr float OnEdgeDistance = 0.001f;
constexpr std::array<Vector3, 3> EdgeNudges = {Vectors::Zero, Vector3(OnEdgeDistance, 0.0f, 0.0f),
                                               Vector3(0.0f, 0.0f, OnEdgeDistance)};
constexpr float SameStoreyHeight = 1.0f;

Vector3 ToVector(const float* values) {
    return {values[0], values[1], values[2]};
}

/// The first corners of a corridor.
template <int Capacity>
struct CornersAhead {
    CornersAhead(dtPathCorridor& corridor, dtNavMeshQuery& query, const dtQueryFilter& filter) {
        count = corridor.findCorners(points.data(), flags.data(), polygons.data(), Capacity, &query, &filter);
    }

    Vector3 operator[](int index) const { return ToVector(&points[3 * index]); }

    // Detour fills only the first count entries; the rest are left unset.
    std::array<float, 3 * Capacity> points;
    std::array<unsigned char, Capacity> flags;
    std::array<dtPolyRef, Capacity> polygons;
    int count;
};

}  // namespace

Route::Route() {
    // The corridor insists on room to spare.
    if (!_corridor.init(Leg::MostPolygons + ShortcutPolygons)) {
        throw std::bad_alloc();
    }
}

// Clears the old state first, so a failed call leaves the route without a mesh. The status stays
// Invalid until Plan is called.
bool Route::Place(std::shared_ptr<TiledMesh> mesh, const NavMeshFilter& filter, const Vector3& position, float reach) {
    LeaveMesh();
    _filter = ToDetourFilter(filter);
    const std::optional<MeshPoint> point = mesh ? mesh->Nearest(position, reach, _filter) : std::nullopt;
    if (point) {
        _mesh = std::move(mesh);
        _corridor.reset(point->polygon, &point->position.x);
    }
    return point.has_value();
}

void Route::LeaveMesh() {
    _mesh.reset();
    _cornersBeyondLeg.clear();
    _status = NavMeshPathStatus::Invalid;
}

Vector3 Route::MeshPosition() const {
    return ToVector(_corridor.getPos());
}

Vector3 Route::Position() const {
    return _mesh->OnGround(MeshPosition());
}

Vector3 Route::End() const {
    // With a link ahead, the corridor's target is only the place where this leg meets the link.
    return EndsAtLink() ? _cornersBeyondLeg.back() : ToVector(_corridor.getTarget());
}

void Route::DropWay() {
    const Vector3 position = MeshPosition();
    _corridor.reset(_corridor.getFirstPoly(), &position.x);
    _cornersBeyondLeg.clear();
}

void Route::Plan(const Vector3& goal, float reach, std::span<const Crossing> crossings) {
    DropWay();
    const std::optional<MeshPoint> end = _mesh->Nearest(goal, reach, _filter);
    if (!end) {
        _status = NavMeshPathStatus::Invalid;
        return;
    }
    const Itinerary way = PlanItinerary(*_mesh, _filter, crossings, {_corridor.getFirstPoly(), MeshPosition()}, *end);
    _status = way.legs.back().complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;

    const Leg& first = way.legs.front();
    _corridor.setCorridor(&first.end.x, first.polygons.data(), static_cast<int>(first.polygons.size()));
    // A link shows with its ends as they were authored, since that is how its owner recognises it.
    for (std::size_t i = 0; i < way.crossings.size(); ++i) {
        // The first corner of an onward leg gives way to the link's exit, and its last to the next
        // link's entry when one follows. A leg of four corners thus adds two between two links,
        // and three after the last one.
        const std::vector<Vector3>& onward = way.legs[i + 1].corners;
        const bool endsAtLink = i + 1 < way.crossings.size();
        _cornersBeyondLeg.push_back(way.crossings[i].entry);
        _cornersBeyondLeg.push_back(way.crossings[i].exit);
        _cornersBeyondLeg.insert(_cornersBeyondLeg.end(), onward.begin() + 1, onward.end() - (endsAtLink ? 1 : 0));
    }
    TakeShortcut();
}

bool Route::IsIntact() {
    // Covers the whole corridor, but not the legs beyond a link.
    return _corridor.isValid(_corridor.getPathCount(), &_mesh->Query(), &_filter);
}

void Route::MoveTowards(const Vector3& point) {
    // Rounding can leave a point on the edge between two polygons in neither. Detour then slides to the nearest wall
    // that it has seen, however far off that is.
    for (const Vector3& nudge : EdgeNudges) {
        // If no nudge helps, the position stays where it is.
        if (const Vector3 goal = point + nudge; SlideGainsOn(goal)) {
            _corridor.movePosition(&goal.x, &_mesh->Query(), &_filter);
            return;
        }
    }
}

// Tries the slide without touching the corridor. From 0.5 away, a slide that ends up to 0.501 from
// the point passes, so standing against a wall is fine, while one that ends 2 away is refused.
bool Route::SlideGainsOn(const Vector3& point) const {
    Vector3 end;
    dtPolyRef firstVisited = 0;
    int visitedCount = 0;
    _mesh->Query().moveAlongSurface(_corridor.getFirstPoly(), _corridor.getPos(), &point.x, &_filter, &end.x,
                                    &firstVisited, &visitedCount, 1);
    return Length(Horizontal(point - end)) <= Length(Horizontal(point - MeshPosition())) + OnEdgeDistance;
}

void Route::SkipPassedPolygons() {
    const Vector3 position = MeshPosition();
    const std::span<const dtPolyRef> polygons(_corridor.getPath(), _corridor.getPathCount());
    // Goes from far to near so that the last polygon underfoot wins. A corridor of three polygons
    // starts at index 2; index 0 is the present start and needs no test.
    for (std::size_t index = std::min(polygons.size() - 1, MostPolygonsAtAPoint); index > 0; --index) {
        Vector3 nearest;
        _mesh->Query().closestPointOnPoly(polygons[index], &position.x, &nearest.x, nullptr);
        const Vector3 offset = nearest - position;
        if (Length(Horizontal(offset)) < OnEdgeDistance && std::abs(offset.y) < SameStoreyHeight) {
            // The copy matters: polygons views the same array that setCorridor writes to.
            SetPolygons(std::vector(polygons.begin() + index, polygons.end()));
            return;
        }
    }
}

// Keeps the position and the target, so the first and last polygon must still hold them.
void Route::SetPolygons(std::span<const dtPolyRef> polygons) {
    const Vector3 target = ToVector(_corridor.getTarget());
    _corridor.setCorridor(&target.x, polygons.data(), static_cast<int>(polygons.size()));
}

Route::Waypoint Route::NextWaypoint() {
    // One who walks exactly along an edge is on several polygons at once. Unless the corridor starts with the last of
    // them, the next corner can lie behind.
    SkipPassedPolygons();
    // With room for the position and for corners underfoot, which are all left out.
    const CornersAhead<5> corners(_corridor, _mesh->Query(), _filter);
    // A corridor without a corner before its end is walked straight to its target, which may be a
    // link's entry rather than the goal.
    if (corners.count == 0 || (corners.flags[0] & DT_STRAIGHTPATH_END) != 0) {
        return {ToVector(_corridor.getTarget()), true};
    }
    return {corners[0], false};
}

void Route::TakeShortcut() {
    const CornersAhead<ShortcutCorners + 1> corners(_corridor, _mesh->Query(), _filter);
    // The farthest corner saves the most, so it comes first. Corner 0 is already reached in a
    // straight line.
    for (int i = corners.count - 1; i > 0; --i) {
        if (TryShortcut(corners[i])) {
            return;
        }
    }
}

bool Route::TryShortcut(const Vector3& corner) {
    std::array<dtPolyRef, ShortcutPolygons> crossed;
    int crossedCount = 0;
    float share = 0.0f;
    Vector3 wallNormal;
    _mesh->Query().raycast(_corridor.getFirstPoly(), _corridor.getPos(), &corner.x, &_filter, &share, &wallNormal.x,
                           crossed.data(), &crossedCount, crossed.size());
    // The search may have gone round dearer ground on purpose.
    const auto isDear = [this](dtPolyRef polygon) {
        unsigned char area = 0;
        _mesh->Polygons().getPolyArea(polygon, &area);
        return _filter.getAreaCost(area) > 1.0f;
    };
    // Detour gives a huge share when the ray meets no wall, which passes the first test too.
    if (share < ReachedShare || std::any_of(crossed.begin(), crossed.begin() + crossedCount, isDear)) {
        return false;
    }

    const std::span<const dtPolyRef> present(_corridor.getPath(), _corridor.getPathCount());
    // Looks for the last crossed polygon that the corridor also has. If the ray crosses A, X, C
    // and the corridor is A, B, C, D, the new one is A, X, C, D.
    for (int last = crossedCount - 1; last > 0; --last) {
        const auto rejoined = std::ranges::find(present, crossed[last]);
        if (rejoined != present.end()) {
            std::vector<dtPolyRef> polygons(crossed.begin(), crossed.begin() + last);
            polygons.insert(polygons.end(), rejoined, present.end());
            if (polygons.size() > Leg::MostPolygons) {
                return false;
            }
            SetPolygons(polygons);
            return true;
        }
    }
    return false;
}

void Route::ReadCorners(std::vector<Vector3>& corners) const {
    corners.clear();
    AppendCorners(*_mesh, MeshPosition(), ToVector(_corridor.getTarget()),
                  std::span(_corridor.getPath(), _corridor.getPathCount()), corners);
    // Stops at two corners so that the start and the end remain.
    while (corners.size() > 2 && Length(Horizontal(corners[1] - corners[0])) < PassedDistance) {
        corners.erase(corners.begin() + 1);
    }
    if (EndsAtLink()) {
        // The list beyond the leg begins with the link's authored entry, which replaces this
        // corner.
        corners.pop_back();
        corners.insert(corners.end(), _cornersBeyondLeg.begin(), _cornersBeyondLeg.end());
    }
}

}  // namespace switchback
