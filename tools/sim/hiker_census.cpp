#include "sim/hiker_census.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "world/hikers/hiker_ai.h"
#include "world/hikers/hiker_spawner.h"

namespace switchback {

void HikerCensus::Take() {
    std::erase_if(_stays, [](const auto& entry) { return !entry.first; });

    // Searching is slow among thousands of coins, so it waits until the spawner knows of more than we do.
    const Ref<HikerSpawner> spawner = NormalLevel::Current()->HikerSpawner();
    if (spawner && spawner->CountSpawned() > std::ssize(_stays)) {
        for (const Ref<Transform>& child : Game::Instance().GetTransform().Children()) {
            const Ref<HikerAI> hiker = child->Owner().Find<HikerAI>();
            _spawned += hiker && _stays.try_emplace(hiker, Stay{Time::Now()}).second ? 1 : 0;
        }
    }

    for (auto& [hiker, stay] : _stays) {
        _longestStay = std::max(_longestStay, Time::Now() - stay.arrival);
        _atSummit += hiker->SawSummit() && !std::exchange(stay.sawSummit, true) ? 1 : 0;
    }
}

}  // namespace switchback
