/*
 * Times the building, searching and carving of navigation meshes, and then whole frames of a scene
 * that puts them to use. Everything stands on one synthetic hillside, whose cells are numbered so
 * that colliders, triggers, items, agents and path ends can be placed by arithmetic alone.
 * BuildMeshes fills the mesh set that NavMeshWorld hands out, so an engine is started before it in
 * each benchmark. BusyScene builds the meshes first and attaches its agents last, and its Step
 * gives agents new destinations before it advances the engine.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "engine/device/device.h"
#include "engine/navmesh/nav_mesh_agent.h"
#include "engine/navmesh/nav_mesh_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/types.h"

namespace switchback {
namespace {

Engine StartEngine() {
    return Engine(MakeSimulatedDevice(std::filesystem::temp_directory_path(), 1),
                  {.registerTypes = RegisterEngineTypes});
}

/// The top of the terrace in the middle of a cell, counted row by row.
Vector3 Terrace(int cell) {
    // The divisions are between integers, so a whole row shares one height and one z. Cell 309 is
    // column 9 of row 20, which gives (38, 5, 82). Valid cells run from 0 to 599.
    return {cell % 15 * 4 + 2, cell / 15 * 0.25f, cell / 15 * 4 + 2};
}

/// 60 x 160 units of rising terraces, strewn with 300 rocks.
std::vector<NavMeshSource> Hillside() {
    std::vector<NavMeshSource> sources;
    const auto add = [&](Vector3 center, float yaw, Vector3 size) {
        sources.push_back(NavMeshSource::Box(ComposeMatrix(center, FromYaw(yaw), Vectors::One), size, 0));
    };
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 15; ++column) {
            const Vector3 top = Terrace(row * 15 + column);
            // The box is two units high and its centre lies one below the top, so its upper face
            // is level with Terrace.
            add(top + Vectors::Down, 0.0f, {4, 2, 4});
            if ((row + column) % 2 == 0) {
                // Every other cell gets a rock, shifted and turned by its indices, so each run has
                // the same obstacles. Row 2, column 4 shifts it by (1, 1, 0) and turns it by 158.
                // Its bottom lies a quarter unit below the surface, as half of its height is 1.25
                // and its centre is only 1 above.
                add(top + Vector3(row % 3 - 1, 1, column % 3 - 1), row * 17 + column * 31, {1, 2.5f, 1.5f});
            }
        }
    }
    return sources;
}

// The result refers to the shared set, not to a copy, so a later build changes what earlier
// callers hold.
NavMeshSet& BuildMeshes(const std::vector<NavMeshSource>& sources) {
    NavMeshWorld::Meshes().Build(NavMeshSettings::Get().agentTypes, sources, {{}, Vector3(400.0f)});
    return NavMeshWorld::Meshes();
}

template <class Shape>
Ref<Shape> PlaceCollider(Vector3 position, std::string_view layer) {
    const Ref<SceneObject> object = SceneObject::Create("Thing");
    object->SetLayer(Layers::Index(layer));
    object->GetTransform().SetPosition(position);
    return object->Attach<Shape>();
}

// The sources are gathered before the loop, so only the build is timed.
void BuildThreeMeshes(benchmark::State& state) {
    const Engine engine = StartEngine();
    const std::vector<NavMeshSource> sources = Hillside();
    for (auto _ : state) {
        BuildMeshes(sources);
    }
}
BENCHMARK(BuildThreeMeshes)->Unit(benchmark::kMillisecond);

void PathAcrossTheLevel(benchmark::State& state) {
    const Engine engine = StartEngine();
    NavMeshSet& meshes = BuildMeshes(Hillside());
    NavMeshPath path;
    for (auto _ : state) {
        meshes.CalculatePath(Terrace(1), Terrace(598), {}, path);
    }
}
BENCHMARK(PathAcrossTheLevel)->Unit(benchmark::kMillisecond);

void CarveAndRestore(benchmark::State& state) {
    const Engine engine = StartEngine();
    NavMeshSet& meshes = BuildMeshes(Hillside());
    for (auto _ : state) {
        // The mesh is fetched after each change, so that any work put off until then is timed too.
        // Removing the cutout lets each iteration start from the uncarved hillside.
        const int cutout = meshes.AddCutout({.center = Terrace(309), .radius = 0.4f, .halfHeight = 1.0f});
        meshes.MeshOf(0);
        meshes.RemoveCutout(cutout);
        meshes.MeshOf(0);
    }
}
BENCHMARK(CarveAndRestore)->Unit(benchmark::kMillisecond);

/// Takes the contacts of a trigger, as the zones of a level do.
class Turnstile : public Component {
public:
    // Never counted down, so it tells whether anything has entered, not whether something is
    // inside now.
    int entries = 0;

protected:
    void OnTriggerEnter(Collider& /*other*/) override { ++entries; }
};

/// The hillside with solid ground, triggers, items lying about, and agents that walk from end to end.
class BusyScene {
public:
    static constexpr int ColliderCount = 300;
    static constexpr int TriggerCount = 200;
    static constexpr int ItemCount = 100;

    explicit BusyScene(int agentCount) {
        BuildMeshes(Hillside());
        for (int i = 0; i < ColliderCount; ++i) {
            // These are the odd cells, 1 to 599. With 15 columns, an odd cell has an odd sum of
            // row and column, so these are just the cells without a rock.
            PlaceCollider<BoxCollider>(Terrace(2 * i + 1) + Vectors::Down, "Terrain.Ground")->SetSize({4, 2, 4});
        }
        for (int i = 0; i < TriggerCount; ++i) {
            const Ref<SphereCollider> zone = PlaceCollider<SphereCollider>(Terrace(3 * i + 1), "CharacterTrigger");
            zone->SetIsTrigger(true);
            // Four times the default radius.
            zone->GetTransform().SetLocalScale(Vector3(4.0f));
            _turnstiles.push_back(zone->Owner().Attach<Turnstile>());
        }
        for (int i = 0; i < ItemCount; ++i) {
            // Cells 1, 7, 13 and so on up to 595 are all odd, so each item starts above one of the
            // solid boxes.
            const Ref<BoxCollider> box = PlaceCollider<BoxCollider>(Terrace(6 * i + 1) + Vectors::Up, "LootablePhysic");
            _items.push_back(box->Owner().Attach<RigidBody>());
        }
        // The stride of 22 keeps at most 28 agents on the hillside: the last of 28 stands on cell
        // 595, while a 29th would be on 617.
        for (int i = 0; i < agentCount; ++i) {
            // Triggers, like the game's hikers, so that each is also tested against the ground it walks on.
            const auto capsule = PlaceCollider<CapsuleCollider>(Terrace(22 * i + 1), "CharacterPhysic.Default");
            capsule->SetIsTrigger(true);
            capsule->SetCenter(Vectors::Up);
            _agents.push_back(capsule->Owner().Attach<NavMeshAgent>());
        }
    }

    void Step() {
        for (const Ref<NavMeshAgent>& agent : _agents) {
            if (!agent->HasDistanceLeft()) {
                // The hillside is 160 long, so 80 is its middle. An agent in the near half heads
                // for cell 593 in the last row, any other for cell 7 in the first, which keeps
                // them walking back and forth.
                agent->SetDestination(Terrace(agent->GetTransform().Position().z < 80 ? 593 : 7));
            }
        }
        _engine.StepFrame(Time::PhysicsStep);
    }

    long RestingItems() const { return std::ranges::count_if(_items, &RigidBody::IsAsleep); }
    long WalkingAgents() const {
        return std::ranges::count_if(_agents, [](const auto& agent) { return agent->Velocity() != Vectors::Zero; });
    }
    // The number of entries serves as the condition, so a trigger entered five times counts once.
    long EnteredTriggers() const { return std::ranges::count_if(_turnstiles, &Turnstile::entries); }

private:
    // Declared first, so that it starts before the constructor's body builds anything and outlasts
    // the handles below.
    Engine _engine = StartEngine();
    std::vector<Ref<Turnstile>> _turnstiles;
    std::vector<Ref<RigidBody>> _items;
    std::vector<Ref<NavMeshAgent>> _agents;
};

/// A whole frame with one physics step. The counters show that the scene is as busy as it is meant to be.
void BusyFrame(benchmark::State& state) {
    constexpr int SettlingFrames = 300;
    BusyScene scene(static_cast<int>(state.range(0)));
    // These untimed steps let the items fall and the agents set out, so that the timed frames
    // don't include the opening rush.
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        scene.Step();
    }
    for (auto _ : state) {
        scene.Step();
    }
    state.counters["resting"] = static_cast<double>(scene.RestingItems());
    state.counters["walking"] = static_cast<double>(scene.WalkingAgents());
    state.counters["entered"] = static_cast<double>(scene.EnteredTriggers());
}
BENCHMARK(BusyFrame)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace switchback
