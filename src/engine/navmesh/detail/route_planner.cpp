/*
 * Plans the way from a start to a goal over one mesh, on foot and across links. The outer search
 * works like Dijkstra's: it settles the start and the link exits in order of cost, and asks for a
 * leg whenever it needs the walk between two places. A leg comes from a Detour polygon search, is
 * straightened, and is then pulled taut into corners on the ground. All steps share the mesh's one
 * query object, and a leg that falls short reads the nodes its search left there, so no other path
 * search may come between.
 */
#include "engine/navmesh/detail/route_planner.h"

#include <recastnavigation/DetourNode.h>

#include <array>
#include <limits>

#include "engine/navmesh/nav_mesh_path.h"

namespace switchback {
namespace {

// Infinity fails every strict less-than test against another cost, so a place that has not been
// reached is not picked for searching.
constexpr float Never = std::numeric_limits<float>::infinity();

/// How far from the mesh the end of a link may lie.
constexpr float LinkReach = 2.0f;

// A longer line of sight keeps just its first polygons, so a shortcut has to rejoin the corridor
// within them.
constexpr int MostShortCutPolygons = 64;
// Besides ignoring trifles, this makes the straightening end: each accepted change shortens the
// line by more than this amount.
constexpr float LeastSaving = 0.05f;

/// Of the polygons that the last, failed search visited, the point nearest to the goal. Detour's own choice goes by
/// the middles of edges, which on large polygons can be several units off.
MeshPoint NearestSearchedPoint(TiledMesh& mesh, const MeshPoint& start, const Vector3& goal) {
    // Valid only straight after the failed path search, since the next one clears the pool.
    const dtNodePool& nodes = *mesh.Query().getNodePool();
    MeshPoint best = start;
    float bestDistance = Distance(start.position, goal);
    // Detour numbers its nodes from 1 and gives null for 0, hence the count down to 1.
    for (int index = nodes.getNodeCount(); index > 0; --index) {
        const dtNode& node = *nodes.getNodeAtIdx(index);
        const Vector3 onEdge(node.pos[0], node.pos[1], node.pos[2]);
        // A node's position lies on its polygon, so the polygon can hardly come nearer to the goal
        // than that distance less its own length. With a best of 5, a longest polygon of 20 and a
        // node 30 away, 30 - 20 = 10 exceeds 5 and the costlier query is saved.
        if (Distance(onEdge, goal) - mesh.LongestPolygon() > bestDistance) {
            continue;
        }
        MeshPoint point{.polygon = node.id};
        mesh.Query().closestPointOnPoly(node.id, &goal.x, &point.position.x, nullptr);
        if (const float distance = Distance(point.position, goal); distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<dtPolyRef> FindPolygons(TiledMesh& mesh, const dtQueryFilter& filter, const MeshPoint& start,
                                    const MeshPoint& goal) {
    std::array<dtPolyRef, Leg::MostPolygons> polygons;
    int count = 0;
    // An unreachable goal gives the corridor to the polygon the search thinks nearest. A corridor
    // that overflows the array loses its far end, and so also fails the caller's test for
    // completeness.
    mesh.Query().findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter, polygons.data(),
                          &count, polygons.size());
    // Callers read the last polygon, so the result must not be empty.
    return count > 0 ? std::vector(polygons.begin(), polygons.begin() + count) : std::vector{start.polygon};
}

/// The corridor with the stretch after `from` replaced by the polygons on the straight line towards `to`, as far as
/// that line crosses plain ground and leads back into the corridor.
std::vector<dtPolyRef> WithShortCut(TiledMesh& mesh, const dtQueryFilter& filter,
                                    const std::vector<dtPolyRef>& corridor, const MeshPoint& from, const Vector3& to) {
    std::array<dtPolyRef, MostShortCutPolygons> line;
    int count = 0;
    float share = 0.0f;
    Vector3 wallNormal;
    mesh.Query().raycast(from.polygon, &from.position.x, &to.x, &filter, &share, &wallNormal.x, line.data(), &count,
                         line.size());
    // A raycast heeds which areas are allowed but not what they cost. The line is cut at its first
    // costly polygon, or a shortcut could lead through ground that the search went round on
    // purpose.
    const auto plainEnd = std::find_if(line.begin(), line.begin() + count, [&](dtPolyRef polygon) {
        unsigned char area = 0;
        mesh.Query().getAttachedNavMesh()->getPolyArea(polygon, &area);
        return filter.getAreaCost(area) > 1.0f;
    });

    const auto branch = std::ranges::find(corridor, from.polygon);
    for (auto last = plainEnd; last != line.begin();) {
        if (const auto rejoin = std::find(branch, corridor.end(), *--last); rejoin != corridor.end()) {
            std::vector<dtPolyRef> shorter(corridor.begin(), branch);
            shorter.insert(shorter.end(), line.begin(), last);
            shorter.insert(shorter.end(), rejoin, corridor.end());
            return shorter;
        }
    }
    return corridor;
}

/// The corners of the shortest line through a corridor, each with the polygon that the line goes on in.
std::vector<MeshPoint> PullTight(TiledMesh& mesh, const Vector3& start, const Vector3& end,
                                 std::span<const dtPolyRef> polygons) {
    std::array<float, 3 * Leg::MostCorners> found;
    std::array<dtPolyRef, Leg::MostCorners> entered;
    int count = 0;
    // Detour reports polygon 0 for the final corner, so that one cannot serve as the start of a
    // raycast.
    mesh.Query().findStraightPath(&start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()), found.data(),
                                  nullptr, entered.data(), &count, Leg::MostCorners);
    std::vector<MeshPoint> corners(count);
    for (int i = 0; i < count; ++i) {
        corners[i].polygon = entered[i];
        corners[i].position = {found[3 * i], found[3 * i + 1], found[3 * i + 2]};
    }
    return corners;
}

float LengthOf(std::span<const MeshPoint> corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1].position, corners[i].position);
    }
    return length;
}

/// The search measures between the middles of edges, so on open ground its corridor can swing round a vertex that is
/// no obstacle at all. This tries to leave out each corner in turn.
void Straighten(TiledMesh& mesh, const dtQueryFilter& filter, const Vector3& start, Leg& leg) {
    std::vector<MeshPoint> corners = PullTight(mesh, start, leg.end, leg.polygons);
    for (std::size_t i = 0; i + 2 < corners.size();) {
        // Aims at the corner after the next one, which leaves out the corner between them if the
        // line gets through.
        std::vector<dtPolyRef> polygons = WithShortCut(mesh, filter, leg.polygons, corners[i], corners[i + 2].position);
        if (polygons != leg.polygons && polygons.size() <= Leg::MostPolygons) {
            std::vector<MeshPoint> tighter = PullTight(mesh, start, leg.end, polygons);
            // The index stays put after a success, because the corners behind it are new and may
            // allow another cut. From a length of 30, a line of 29.97 is refused and one of 29.90
            // is taken.
            if (LengthOf(tighter) + LeastSaving < LengthOf(corners)) {
                leg.polygons = std::move(polygons);
                corners = std::move(tighter);
                continue;
            }
        }
        ++i;
    }
}

Leg FindLeg(TiledMesh& mesh, const dtQueryFilter& filter, const MeshPoint& start, const MeshPoint& goal) {
    Leg leg;
    leg.polygons = FindPolygons(mesh, filter, start, goal);
    leg.end = goal.position;
    leg.complete = leg.polygons.back() == goal.polygon;
    if (!leg.complete) {
        const MeshPoint nearest = NearestSearchedPoint(mesh, start, goal.position);
        // When the nearest point lies in the polygon where the corridor already ends, a second
        // search would find nothing new.
        if (nearest.polygon != leg.polygons.back()) {
            leg.polygons = FindPolygons(mesh, filter, start, nearest);
        }
        // Taken from the corridor's actual last polygon, so that the end lies in the corridor even
        // if the second search stopped early.
        mesh.Query().closestPointOnPoly(leg.polygons.back(), &goal.position.x, &leg.end.x, nullptr);
    }
    Straighten(mesh, filter, start.position, leg);
    AppendCorners(mesh, start.position, leg.end, leg.polygons, leg.corners);
    leg.length = PolylineLength(leg.corners);
    return leg;
}

/// A place that a leg can start from: the route's start, or the exit of a crossing.
struct Stopover {
    MeshPoint point;
    MeshPoint entry;
    // Null for the start alone. The start is the first to be searched, being the only place with a
    // finite cost, and so is never the target of a crossing. Points into the caller's span, which
    // has to outlive the search.
    const Crossing* crossing = nullptr;
    float cost = Never;
    Itinerary wayHere;
    bool searched = false;
};

class ItinerarySearch {
public:
    ItinerarySearch(TiledMesh& mesh, const dtQueryFilter& filter, const MeshPoint& start, const MeshPoint& goal)
        : _mesh(mesh), _filter(filter), _goal(goal), _stopovers(1) {
        _stopovers[0].point = start;
        _stopovers[0].cost = 0.0f;
    }

    void Allow(const Crossing& crossing) {
        if ((NavMeshFilter::AreaBit(crossing.area) & _filter.getIncludeFlags()) == 0) {
            return;
        }
        const std::optional<MeshPoint> entry = _mesh.Nearest(crossing.entry, LinkReach, _filter);
        const std::optional<MeshPoint> exit = _mesh.Nearest(crossing.exit, LinkReach, _filter);
        // A link with an end off the mesh could be neither reached nor left, so it takes no part.
        if (entry && exit) {
            _stopovers.push_back({*exit, *entry, &crossing, Never, {}, false});
        }
    }

    Itinerary Run() {
        // The stopovers must all be added beforehand: the loop holds pointers into the vector.
        // Trying the goal first gives a cost limit that spares many of the crossings their leg
        // searches.
        while (Stopover* from = CheapestUnsearched()) {
            from->searched = true;
            TryGoal(*from);
            for (Stopover& to : _stopovers) {
                if (!to.searched) {
                    TryCrossing(*from, to);
                }
            }
        }
        return std::move(_best);
    }

private:
    Stopover* CheapestUnsearched() {
        Stopover* cheapest = nullptr;
        for (Stopover& stopover : _stopovers) {
            // A place that costs as much as the best complete way cannot improve on it. The same
            // test ends the search when only unreached places remain, since infinity is not less
            // than infinity.
            if (!stopover.searched && stopover.cost < (cheapest ? cheapest->cost : _bestCost)) {
                cheapest = &stopover;
            }
        }
        return cheapest;
    }

    void TryGoal(const Stopover& from) {
        Leg leg = FindLeg(_mesh, _filter, from.point, _goal);
        const float cost = leg.complete ? from.cost + leg.length : Never;
        // A complete way has gap 0, so no partial one can replace it. Among partial ways with a
        // best gap of 10, one ending 9 away loses (9 + 2 is not below 10) and one ending 7 away
        // wins. The first attempt meets an infinite gap and is always kept.
        const float gap = leg.complete ? 0.0f : Distance(leg.end, _goal.position);
        // A partial way over a link has to end clearly nearer to be worth the crossing.
        if (cost < _bestCost || gap + LinkReach < _bestGap) {
            _bestCost = cost;
            _bestGap = gap;
            _best = from.wayHere;
            _best.legs.push_back(std::move(leg));
        }
    }

    void TryCrossing(const Stopover& from, Stopover& to) {
        const Crossing& crossing = *to.crossing;
        const float fare = Distance(crossing.entry, crossing.exit) * _filter.getAreaCost(crossing.area);
        // The straight line stands for the shortest possible walk, which allows hopeless links to
        // be dropped without a polygon search. With 10 so far, 8 to the entry and a fare of 6, the
        // least is 24, so a place already reached for 20 is left alone.
        const float leastCost = from.cost + Distance(from.point.position, to.entry.position) + fare;
        if (leastCost >= to.cost || leastCost + Distance(to.point.position, _goal.position) >= _bestCost) {
            return;
        }
        Leg leg = FindLeg(_mesh, _filter, from.point, to.entry);
        if (const float cost = from.cost + leg.length + fare; leg.complete && cost < to.cost) {
            to.cost = cost;
            // The way is replaced as a whole, which keeps one leg for each crossing; the leg to
            // the goal then makes one leg more than crossings.
            to.wayHere = from.wayHere;
            to.wayHere.legs.push_back(std::move(leg));
            to.wayHere.crossings.push_back(crossing);
        }
    }

    TiledMesh& _mesh;
    const dtQueryFilter& _filter;
    MeshPoint _goal;
    std::vector<Stopover> _stopovers;

    Itinerary _best;
    float _bestCost = Never;  ///< Finite once a complete way is known.
    float _bestGap = Never;
};

}  // namespace

Itinerary PlanItinerary(TiledMesh& mesh, const dtQueryFilter& filter, std::span<const Crossing> crossings,
                        const MeshPoint& start, const MeshPoint& goal) {
    ItinerarySearch search(mesh, filter, start, goal);
    for (const Crossing& crossing : crossings) {
        search.Allow(crossing);
    }
    return search.Run();
}

void AppendCorners(TiledMesh& mesh, const Vector3& start, const Vector3& end, std::span<const dtPolyRef> polygons,
                   std::vector<Vector3>& corners) {
    const std::vector<MeshPoint> tight = PullTight(mesh, start, end, polygons);
    corners.push_back(mesh.OnGround(start));
    // Both ends are added outside the loop, so even a line that Detour reduces to a single point
    // yields two corners.
    for (std::size_t i = 1; i + 1 < tight.size(); ++i) {
        corners.push_back(mesh.OnGround(tight[i].position));
    }
    corners.push_back(mesh.OnGround(end));
}

}  // namespace switchback
