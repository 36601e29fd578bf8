#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/hiker_data.h"

namespace switchback {

class HikerAI;

/// The level's source of hikers. They live under the game's object, and go when the spawner does.
class HikerSpawner : public Component {
public:
    /// It still spawns at this count, so one more can be alive.
    static constexpr int MaxCountCanSpawn = 20;

    void Fields(FieldVisitor& field) override;

    /// Where leaving hikers walk to.
    const Ref<Transform>& ExitTransform() const { return _exitTransform; }

    /// Makes a hiker without counting it. Logs an error and gives nothing when there is no data of that kind.
    Ref<HikerAI> Spawn(HikerData::HikerType hikerType);
    /// Counts the hiker off and destroys it.
    void Unspawn(HikerAI& hikerAI);

    /// The hikers that it spawned by itself and that have not left yet.
    int CountSpawned() const { return _countSpawned; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine WaitForNavigation();
    void SpawnNext();

    Ref<Transform> _spawnTransform;
    Ref<Transform> _exitTransform;

    std::vector<Ref<HikerData>> _athleticHikerDatas;
    std::vector<Ref<HikerData>> _beginnerHikerDatas;
    std::vector<Ref<HikerData>> _touristHikerDatas;
    std::vector<Ref<HikerAI>> _hikers;
    bool _initialized = false;
    float _timeLeftToSpawnHiker = 0.0f;
    int _countSpawned = 0;
};

}  // namespace switchback
