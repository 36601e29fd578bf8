#pragma once

#include <fmt/format.h>

#include "foundation/geometry/vector3_utils.h"
#include "navigation/navigators/navigator.h"
#include "navigation/service/navigation.h"
#include "support/game_test.h"
#include "world/hikers/hiker_ai.h"
#include "world/hikers/hiker_spawner.h"
#include "world/items/item_data.h"
#include "world/items/item_object.h"

namespace switchback {

using HikerState = HikerAI::StateType;
using HikerType = HikerData::HikerType;

/// A trail from (0, -25) to the summit at (0, 25), with the exit in the south-east and the player well out of the way.
/// Hikers come only when a test asks for them.
class HikerFixture : public GameTest {
protected:
    /// `children` are further objects of the level, and `level` further fields of its `NormalLevel`.
    void StartTrail(std::string_view children = "", std::string_view level = "") {
        StartGame(fmt::format(R"({{"NormalLevel": {{{}}}, "overrides": {{"Spawn": {{"position": [-25, 0, -25]}}}},
            "children": [
                {{"template": "templates/hikers/spawner", "position": [0, 0, -25], "with": {{"exitAt": [25, 0, 0]}},
                  "HikerSpawner": {{"enabled": false}}}},
                {{"template": "templates/hikers/hike_end", "position": [0, 0, 25]}}{}{}]}})",
                              level, children.empty() ? "" : ",", children));
        ASSERT_TRUE(RunUntil([] { return Navigation::Instance().Enabled(); }));
    }

    static Ref<HikerAI> SpawnAt(Vector3 position, HikerType type = HikerType::Beginner) {
        const Ref<HikerAI> hiker = Level().HikerSpawner()->Spawn(type);
        hiker->GetNavigator().WarpTo(position, IdentityRotation, true);
        return hiker;
    }

    [[nodiscard]] bool Reaches(const Ref<HikerAI>& hiker, HikerState state, float seconds = 30) {
        return RunUntil([&] { return hiker->State() == state; }, seconds);
    }

    /// The coins that lie in no stack and can be picked up.
    static std::vector<Ref<ItemObject>> LooseCoins() {
        std::vector<Ref<ItemObject>> coins = Scene::FindAll<ItemObject>();
        std::erase_if(coins, [](const Ref<ItemObject>& item) {
            return item->Data() != Level().Data()->MoneyData() || item->Container() || !item->IsPickable();
        });
        return coins;
    }
};

}  // namespace switchback
