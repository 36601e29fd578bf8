/*
 * Keeps the level supplied with hikers. The data is sorted by type at creation, and spawning waits
 * until navigation is enabled. From then on OnFrame counts down a random interval and spawns one
 * hiker of a drawn type at each end, as long as the count allows. Hikers come back through
 * Unspawn, which lowers that count, and those remaining are destroyed with the spawner.
 */
#include "world/hikers/hiker_spawner.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/data/game_resources.h"
#include "game/game.h"
#include "navigation/service/navigation.h"
#include "world/hikers/hiker_ai.h"

namespace switchback {
namespace {

using HikerType = HikerData::HikerType;

constexpr float ShortestInterval = 3.0f;
constexpr float LongestInterval = 7.0f;
constexpr float SecondsUntilTip = 3.0f;

/// Of a draw from 0 to 1. The rest are tourists.
constexpr float AthleticBelow = 0.7f;
constexpr float BeginnerBelow = 0.9f;

// Gives about 70% athletic hikers, 20% beginners and 10% tourists: a draw of 0.8 is a beginner,
// and 0.9 is already a tourist.
HikerType DrawType() {
    const float draw = Random::Value();
    if (draw < AthleticBelow) {
        return HikerType::Athletic;
    }
    return draw < BeginnerBelow ? HikerType::Beginner : HikerType::Tourist;
}

Routine TipSoon(Ref<HikerAI> hiker) {
    co_await Seconds(SecondsUntilTip);
    hiker->LootMoney();
}

}  // namespace

void HikerSpawner::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_spawnTransform", _spawnTransform);
    field("_exitTransform", _exitTransform);
}

Ref<HikerAI> HikerSpawner::Spawn(HikerType hikerType) {
    const std::vector<Ref<HikerData>>& looks = hikerType == HikerType::Tourist    ? _touristHikerDatas
                                               : hikerType == HikerType::Beginner ? _beginnerHikerDatas
                                                                                  : _athleticHikerDatas;
    if (looks.empty()) {
        LogError(fmt::format("There is no hiker data of the kind {}.", EnumName(hikerType)));
        return {};
    }
    const HikerData& data = *looks[Random::Range(0, static_cast<int>(looks.size()))];
    // Unspawn leaves its entry in the list, so references to destroyed hikers are cleared here
    // before the list grows.
    std::erase_if(_hikers, [](const Ref<HikerAI>& hiker) { return !hiker; });
    return _hikers.emplace_back(
        data.Instantiate(_spawnTransform->Position(), _spawnTransform->Rotation(), Game::Instance().GetTransform()));
}

void HikerSpawner::Unspawn(HikerAI& hikerAI) {
    --_countSpawned;
    Destroy(hikerAI.Owner());
}

void HikerSpawner::OnCreate() {
    for (const Ref<HikerData>& data : GameResources::Instance().HikerDatas()) {
        switch (data->Type()) {
            case HikerType::Athletic:
                _athleticHikerDatas.push_back(data);
                break;
            case HikerType::Beginner:
                _beginnerHikerDatas.push_back(data);
                break;
            case HikerType::Tourist:
                _touristHikerDatas.push_back(data);
                break;
        }
    }
}

void HikerSpawner::OnStart() {
    StartRoutine(WaitForNavigation());
}

void HikerSpawner::OnFrame() {
    // Above the limit the countdown stands still too, and goes on from where it was once a hiker
    // has left.
    if (!_initialized || _countSpawned > MaxCountCanSpawn) {
        return;
    }
    // It starts at zero, so the first hiker appears on the first frame after navigation is ready.
    if (_timeLeftToSpawnHiker > 0.0f) {
        _timeLeftToSpawnHiker -= Time::Delta();
    } else {
        SpawnNext();
    }
}

void HikerSpawner::OnDestroy() {
    for (const Ref<HikerAI>& hiker : _hikers) {
        if (hiker) {
            // Switched off at once, since it must not look for the level again.
            hiker->SetEnabled(false);
            // The hikers are children of the game's object, so they would outlive the spawner if
            // not destroyed here.
            Destroy(hiker->Owner());
        }
    }
}

Routine HikerSpawner::WaitForNavigation() {
    co_await Until([] { return Navigation::Instance().Enabled(); });
    _initialized = true;
}

void HikerSpawner::SpawnNext() {
    // Set before spawning, so that a kind without data logs its error once per interval and not
    // every frame.
    _timeLeftToSpawnHiker = Random::Range(ShortestInterval, LongestInterval);
    if (const Ref<HikerAI> hiker = Spawn(DrawType())) {
        ++_countSpawned;
        // Runs on the hiker and not on the spawner, as it uses the hiker after the wait.
        hiker->StartRoutine(TipSoon(hiker));
    }
}

}  // namespace switchback
