/*
 * Checks the shipped level both as data and by playing it: the lattice of tiles, the prerequisites
 * and objectives, the ways that hikers walk, the player's short cuts, and things that react to the
 * camera or the player. The fixture loads the main scene; tests then force open what they need and
 * let time run until it has grown. Ways are asked of the navigation mesh as it stands at that
 * moment, so opening has to come first. Tests that warp the player after opening things wait out
 * the camera's pan before they do.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "foundation/identifiers/vguid.h"
#include "foundation/physics/trigger_listeners.h"
#include "navigation/service/navigation.h"
#include "play/level_queries.h"
#include "presentation/camera/game_camera.h"
#include "sim/autoplayer/thumb.h"
#include "support/game_test.h"
#include "world/activities/activity.h"
#include "world/camps/camp.h"
#include "world/camps/tent.h"
#include "world/characters/game_character_movement.h"
#include "world/economy/building.h"
#include "world/economy/hidden_by_terraformable.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/unlockable.h"
#include "world/hikers/hiker_spawner.h"
#include "world/hikers/leave_area.h"
#include "world/objectives/game_level_objective.h"
#include "world/objectives/objectives.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

using Tile = TerraformableInteractable;
using Chain = std::vector<Ref<UnlockableDependant>>;

// How near the middle of a hiker's way may come to a trigger before the body reaches it.
constexpr float HikerRadius = 0.5f;

/// The thing itself, what it needs, what that needs, and so on. A cycle is cut off where it closes.
Chain ChainOf(Ref<UnlockableDependant> thing) {
    Chain chain;
    // Stops at nothing or at a thing already listed. If A needs B and B needs A, the chain is A,
    // B, and its last member still has a dependency, which is how a cycle is recognised. With no
    // thing to start from the chain is empty, so callers that read its front or back need a real
    // one.
    for (; thing && std::ranges::count(chain, thing) == 0; thing = thing->Dependency()) {
        chain.push_back(thing);
    }
    return chain;
}

Ref<UnlockableDependant> GoalOf(const GameLevelObjective& objective) {
    const SceneObject& target = objective.ArrowTarget()->Owner();
    return target.FindInChildren<UnlockableDependant>();  // Of a camp, its first tent.
}

std::vector<Vector3> WayBetween(Vector3 from, Vector3 to) {
    NavMeshPath path;
    Navigation::Instance().CalculatePath(from, to, path, NavigatorSize::Small, false);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    return path.corners;
}

bool Touches(const std::vector<Vector3>& way, const Collider& trigger, float reach) {
    // Steps along each leg by 0.25, one unit above the ground: a leg 1 long is tried at 0, 0.25,
    // 0.5 and 0.75, and its end as the start of the next leg. Legs without length are skipped,
    // which also avoids dividing by zero.
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float length = Distance(way[i - 1], way[i]);
        for (float walked = 0; walked < length; walked += 0.25f) {
            const Vector3 chest = way[i - 1] + (way[i] - way[i - 1]) * (walked / length) + Vectors::Up;
            if (Distance(trigger.ClosestPoint(chest), chest) < reach) {
                return true;
            }
        }
    }
    return false;
}

// Finds the collider that sits beside the first trigger listener below the business, active or
// not. Each business must have both, as neither is checked for null.
const Collider& CatchmentOf(const Component& business) {
    return *business.Owner().FindInChildren<EventTriggerListener>(Inactive::Include)->Owner().Find<Collider>();
}

/// The shipped level, in the real main scene.
class MountainTest : public GameTest {
protected:
    MountainTest() {
        LoadMainScene();
        WaitUntilPlayable();
    }

    /// Opens these at no cost, and waits until they stand at their full size.
    void Open(const Chain& things) {
        for (const Ref<UnlockableDependant>& thing : things) {
            // A tile unlocks itself; anything else goes through the spend area of the Building
            // beside it, which must therefore exist. The list need not put prerequisites first: a
            // chain names a thing before what it needs.
            if (const Ref<Tile> tile = thing->Owner().Find<Tile>()) {
                tile->PlayUnlock(true, false);
            } else if (!thing->IsUnlocked()) {
                thing->Owner().Find<Building>()->GetSpendAreaInteractable()->DebugForceUnlock();
            }
        }
        RunFor(3);
    }

    void OpenEverything() { Open(AllInLevel<UnlockableDependant>()); }

    static std::vector<Vector3> WayUp() {
        return WayBetween(Level().HikerSpawner()->GetTransform().Position(), Level().HikeEndPos());
    }
};

TEST_F(MountainTest, TilesLieOnTheLatticeAndIdentifiersAreUnique) {
    const auto tiles = AllInLevel<Tile>();
    // Keeps the loop below from passing on a level with hardly any tiles.
    EXPECT_GE(tiles.size(), 120u);
    for (const Ref<Tile>& tile : tiles) {
        SCOPED_TRACE(PathOf(*tile));
        const Vector3 position = tile->GetTransform().Position();
        // Each row is shifted by half a tile against the one before, so x alone need not be a
        // whole number of tiles. One row up and half a tile across gives 0.5 + 0.5 = column 1.
        const float column = position.x / Tile::SizeX + position.z / Tile::SizeZ / 2;
        EXPECT_NEAR(column, std::round(column), 0.001f);
        // Also fails when two tiles share a place, as the lookup can return only one of them.
        EXPECT_EQ(Level().GetTile(position), tile);
    }
    for (const Ref<HiddenByTerraformable>& hidden : AllInLevel<HiddenByTerraformable>()) {
        EXPECT_TRUE(hidden->Terraformable()) << PathOf(*hidden);
    }

    std::set<VGuid::Bytes> guids{VGuid().Guid()};  // All zeros is what a malformed one reads as.
    for (const Ref<IVGuidProvider>& saved : AllInLevel<IVGuidProvider>()) {
        EXPECT_TRUE(guids.insert(saved->GetVGuid().Guid()).second) << saved->GetVGuid().ToString();
    }
    EXPECT_THAT(Level().Camps(), testing::UnorderedElementsAreArray(AllInLevel<Camp>()));
}

TEST_F(MountainTest, PrerequisitesEndInTheOpenAndObjectivesFollowThem) {
    for (const Ref<UnlockableDependant>& thing : AllInLevel<UnlockableDependant>()) {
        SCOPED_TRACE(PathOf(*thing));
        EXPECT_EQ(thing->RequiredLevel(), 0) << "Nothing awards experience.";
        EXPECT_FALSE(ChainOf(thing).back()->Dependency()) << "Its prerequisites form a cycle.";
    }

    // All that the objectives so far have had opened, prerequisites included. If the first one
    // asks for a building that needs a tile, a later one for that tile would point at something
    // already open.
    std::set<Ref<UnlockableDependant>> open;
    for (const Ref<GameLevelObjective>& objective : Level().Objectives()->GameLevelObjectives()) {
        const Chain chain = ChainOf(GoalOf(*objective));
        EXPECT_FALSE(open.contains(chain.front())) << objective->Name() << " is needed by an earlier objective.";
        open.insert(chain.begin(), chain.end());
    }
    const Vector3 lastTarget = Level().Objectives()->GameLevelObjectives().back()->ArrowTarget()->Position();
    EXPECT_LT(Distance(lastTarget, Level().HikeEndPos()), Tile::SizeX / 2);
}

TEST_F(MountainTest, NoPlaceBelongsToTwoInteractables) {
    std::vector<std::pair<Ref<Interactable>, Ref<Collider>>> inUse;
    OpenEverything();
    for (const Ref<Interactable>& thing : AllInLevel<Interactable>()) {
        if (thing->IsActiveAndEnabled()) {
            inUse.emplace_back(thing, thing->Trigger());
        }
    }
    for (const auto& [first, firstTrigger] : inUse) {
        for (const auto& [second, secondTrigger] : inUse) {
            // Takes the point of the first trigger nearest to the middle of the second, then
            // measures from there to the second. Boxes 2 wide at x = 0 and x = 3 give the points 1
            // and 2, a gap of 1; at 0 and 1.5 the point 1 lies inside the second, and the gap is
            // 0. Each pair is tried from both sides, as the result can depend on where it starts.
            const Vector3 nearest = firstTrigger->ClosestPoint(secondTrigger->WorldBounds().center);
            EXPECT_TRUE(first == second || Distance(nearest, secondTrigger->ClosestPoint(nearest)) > 0.01f)
                << PathOf(*first) << " overlaps " << PathOf(*second);
        }
    }
}

TEST_F(MountainTest, WayUpIsTheWholeRoadAndPassesEveryBusinessAndLeaveArea) {
    constexpr float UsualSpeed = 3;
    OpenEverything();
    const std::vector<Vector3> way = WayUp();

    // At 3 units a second, 70 to 90 seconds mean a road 210 to 270 units long.
    EXPECT_THAT(PolylineLength(way) / UsualSpeed, testing::AllOf(testing::Ge(70), testing::Le(90)));
    for (const Ref<Activity>& activity : AllInLevel<Activity>()) {
        EXPECT_TRUE(Touches(way, CatchmentOf(*activity), 0.01f)) << PathOf(*activity);
    }
    for (const Ref<Camp>& camp : Level().Camps()) {
        EXPECT_TRUE(Touches(way, CatchmentOf(*camp), 0.01f)) << PathOf(*camp);
    }
    for (const Ref<LeaveArea>& area : AllInLevel<LeaveArea>()) {
        EXPECT_TRUE(Touches(way, *area->Owner().Find<Collider>(), 0.01f)) << "at " << area->GetTransform().Position().z;
    }
}

// Hikers who came back down through an activity would be served, set off again, and never go home.
TEST_F(MountainTest, WayHomeAvoidsEveryActivityFromTheMomentItIsBuilt) {
    const auto road = InLevel<Transform>("Static/MainRoad")->Owner().FindAllInChildren<UnlockableDependant>();
    const auto activities = AllInLevel<Activity>();
    const auto buildingOf = [](const Activity& activity) {
        return activity.Owner().FindInParents<UnlockableDependant>(Inactive::Include);
    };

    for (std::size_t opened = 0; opened < road.size(); ++opened) {
        Chain things{road[opened]};
        for (const Ref<Activity>& activity : activities) {
            const Chain needs = ChainOf(buildingOf(*activity));
            // The first road member in the chain is the nearest piece of road that the activity
            // waits for. Opening the activity together with that piece builds it at the earliest
            // moment its prerequisites allow. Each activity must depend on some part of the road,
            // or there would be nothing to dereference.
            if (*std::ranges::find_first_of(needs, road) == road[opened]) {
                things.insert(things.end(), needs.begin(), needs.end());
            }
        }
        Open(things);

        // Hikers get at least as far as the first locked tile.
        const Ref<UnlockableDependant> end = road[std::min(opened + 1, road.size() - 1)];
        // Starts from the next piece, not opened yet, or in the final round from the last one. The
        // path must be complete either way.
        const std::vector<Vector3> way = WayBetween(end->GetTransform().Position(), Level().ExitPos());
        for (const Ref<Activity>& activity : activities) {
            // Only activities that are in use by now can catch anyone. The reach is the hiker's
            // radius, not 0.01 as on the way up, since here even brushing a trigger counts.
            EXPECT_FALSE(activity->IsActiveAndEnabled() && Touches(way, CatchmentOf(*activity), HikerRadius))
                << PathOf(*activity) << " from " << end->Name();
        }
    }
}

TEST_F(MountainTest, PlayersShortCutsAndTheEdgesOfTheParkWork) {
    struct Trip {
        const char* name;
        Vector3 from;
        Vector3 towards;
        float seconds;  ///< Of holding the stick that way.
        float endHeight;
    };
    OpenEverything();
    ASSERT_TRUE(RunUntil([] { return !GameCamera::Instance().IsPlayingPan(); }));
    Thumb thumb;
    for (const Trip& trip : {
             Trip{"up the lift", {-23.8f, 0, 22.5f}, {0, 0, 1}, 0.7f, 6},
             Trip{"up the geyser", {-8.66f, 0, 13}, {0, 0, 1}, 2.5f, 3},
             Trip{"up the ledge to the forest", {-21.65f, 0, 22.5f}, {1, 0, 0}, 3, 3},
             Trip{"up the ledges to the river", {28.1f, 3, 26.25f}, {-0.5f, 0, 0.87f}, 3.5f, 6},
             Trip{"through the pond", {4.3f, 0, 0}, {1, 0, 0}, 5, 0},
             Trip{"gliding off the headland", {-26, 6, 31}, {0.3f, 0, -1}, 5, 0},
             Trip{"into the sea and back", {-26, 6, 33.75f}, {-1, 0, 0}, 7, 6},
             Trip{"against the woods behind the summit", {0, 18, 97.5f}, {0.5f, 0, 0.87f}, 3, 18},
         }) {
        SCOPED_TRACE(trip.name);
        WarpPlayer(trip.from);
        RunFor(0.5f);
        for (float left = trip.seconds; left > 0; left -= FrameSeconds) {
            thumb.Push(trip.towards);
            Step();
        }
        thumb.Lift();
        // Height is read three seconds after letting go, so that a jump, a glide or a return to
        // land has ended.
        RunFor(3);
        EXPECT_NEAR(PlayerPosition().y, trip.endHeight, 0.2f) << PlayerPosition().x << ", " << PlayerPosition().z;
    }
}

TEST_F(MountainTest, ThePineBesideTheLastRampStepsAsideWhileTheCameraIsOverTheRamp) {
    OpenEverything();
    ASSERT_TRUE(RunUntil([] { return !GameCamera::Instance().IsPlayingPan(); }));
    const Ref<Transform> pine = InLevel<Transform>("Summit/RampPine/Look/Model");
    // Before, on and past the ramp, in that order: the last place shows that the tree also comes
    // back.
    for (const auto& [place, isShown] :
         {std::pair{Vector3(-4.33f, 16.5f, 82.5f), true}, std::pair{Vector3(-1.6f, 17, 85.6f), false},
          std::pair{Vector3(0, 18, 91), true}}) {
        WarpPlayer(place);
        RunFor(3);  // The camera catches up with a warp in a second or two.
        EXPECT_EQ(pine->Owner().IsActiveInHierarchy(), isShown) << place.x << ", " << place.z;
    }
}

TEST_F(MountainTest, ThePineBesideTheLastRampGrowsBackToItsOwnSizeOnceTheCameraHasLeftTheRamp) {
    OpenEverything();
    ASSERT_TRUE(RunUntil([] { return !GameCamera::Instance().IsPlayingPan(); }));
    const Ref<Transform> pine = InLevel<Transform>("Summit/RampPine/Look/Model");
    const Ref<Renderer> needles = pine->Owner().FindInChildren<Renderer>();
    // Drawn when the level was made. Were it 1, a grow-back to scale 1 would look right by chance.
    const Vector3 size = needles->WorldBounds().size;
    const float height = pine->WorldScale().y;
    ASSERT_GT(std::abs(height - 1), 0.01f);
    const auto leaveTheRamp = [&] {
        WarpPlayer(Vector3(-4.33f, 16.5f, 82.5f));
        return RunUntil([&] { return pine->Owner().IsActiveInHierarchy(); });
    };
    const auto climbTheRamp = [&] {
        WarpPlayer(Vector3(-1.6f, 17, 85.6f));
        return RunUntil([&] { return !pine->Owner().IsActiveInHierarchy(); });
    };

    ASSERT_TRUE(climbTheRamp());
    ASSERT_TRUE(leaveTheRamp());
    // At 0.3 seconds the tree must be partly grown, and at 0.3 + 0.4 = 0.7 exactly at its old
    // height, with no rounding left over.
    RunFor(0.3f);
    EXPECT_GT(pine->WorldScale().y / height, 0.1f);
    EXPECT_LT(pine->WorldScale().y / height, 0.9f);
    RunFor(0.4f);
    EXPECT_EQ(pine->WorldScale().y, height);
    EXPECT_EQ(Distance(needles->WorldBounds().size, size), 0.0f);

    // A camera that comes back while it grows hides it again; the next time it grows whole.
    ASSERT_TRUE(climbTheRamp());
    ASSERT_TRUE(leaveTheRamp());
    // Keeps the last scale seen before the tree is hidden. A value below 0.9 shows that it was
    // caught while growing; otherwise the rest would only repeat the first half.
    float grownWhenHidden = 0;
    WarpPlayer(Vector3(-1.6f, 17, 85.6f));
    ASSERT_TRUE(RunUntil([&] {
        if (pine->Owner().IsActiveInHierarchy()) {
            grownWhenHidden = pine->WorldScale().y / height;
        }
        return !pine->Owner().IsActiveInHierarchy();
    }));
    ASSERT_LT(grownWhenHidden, 0.9f);
    ASSERT_TRUE(leaveTheRamp());
    RunFor(0.7f);
    EXPECT_EQ(Distance(needles->WorldBounds().size, size), 0.0f);
    EXPECT_TRUE(needles->Enabled());
}

TEST_F(MountainTest, ABuildingShowsItsGhostWhileThePlayerStandsOnItsSpendArea) {
    const Ref<Building> rental = InLevel<Building>("Meadow/Rental");
    // Opens what the rental needs but not the rental itself, whose spend area and ghost are wanted
    // as they are before it is bought.
    Open(ChainOf(rental->GetUnlockableDependant()->Dependency()));
    Level().RefreshUnlockables();
    ASSERT_TRUE(RunUntil([] { return !GameCamera::Instance().IsPlayingPan(); }));
    const Ref<Renderer> ghost = rental->Owner().FindChild("Site/Ghost")->FindInChildren<Renderer>();
    const Vector3 area = rental->GetSpendAreaInteractable()->GetTransform().Position();
    EXPECT_FALSE(ghost->Enabled());

    WarpPlayer(area);
    RunFor(1);
    EXPECT_TRUE(ghost->Enabled());
    WarpPlayer(area + Vector3(0, 0, -4));
    RunFor(1);
    EXPECT_FALSE(ghost->Enabled());
}

}  // namespace
}  // namespace switchback
