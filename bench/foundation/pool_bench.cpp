#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/device/device.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"
#include "foundation/pooling/pool.h"

namespace {

std::int64_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

namespace switchback {
namespace {

/// Hands out and returns a copy with a trigger, among a hundred that wait. Fails when that allocates.
void SpawnAndUnspawn(benchmark::State& state) {
    Engine engine(MakeSimulatedDevice({}, 1), {});
    const Ref<Transform> parent = SceneObject::Create("Parent")->GetTransform();
    const auto original = SceneObject::Create("Coin")->Attach<PoolableBehaviour>();
    original->Owner().Attach<SphereCollider>()->SetIsTrigger(true);

    Pool& pool = Pool::Instance();
    pool.Preload(original, 100, true);
    const auto spawn = [&] { return pool.Spawn(original, Vectors::Up, IdentityRotation, parent); };
    // A copy's first frame in the world runs its start steps.
    const auto firstUse = spawn();
    engine.StepFrame(0.02f);
    firstUse->Unspawn();
    spawn()->Unspawn();

    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = allocationCount;
        spawn()->Unspawn();
        allocations += allocationCount - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) {
        state.SkipWithError("Reusing a pooled copy allocated memory.");
    }
}
BENCHMARK(SpawnAndUnspawn);

}  // namespace
}  // namespace switchback
