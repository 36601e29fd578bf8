#pragma once

#include <memory>
#include <vector>

#include "game/data/data_id_reference.h"
#include "game/levels/normal_level.h"
#include "world/camps/camp.h"
#include "world/economy/spend_area_interactable.h"
#include "world/items/money_stack.h"
#include "world/objectives/objectives.h"
#include "world/stations/refill_point_interactable.h"

namespace switchback {

/// What is saved of one normal level.
struct NormalLevel::GameProfile : IDataTableRow<NormalLevelData> {
    template <class Row>
    using Rows = std::vector<std::shared_ptr<Row>>;

    void Fields(FieldVisitor& field);
    Ref<NormalLevelData> Data() const override { return GameLevelData.Data(); }

    DataIdReference<NormalLevelData> GameLevelData;
    Rows<Camp::GameProfile> Camps;
    Rows<SpendAreaInteractable::GameProfile> SpendAreas;
    Rows<RefillPointInteractable::GameProfile> RefillPoints;
    Rows<MoneyStack::MoneyGameProfile> MoneyStacks;
    std::shared_ptr<switchback::Objectives::GameProfile> Objectives =
        std::make_shared<switchback::Objectives::GameProfile>();

    /// The grid that `RequiredMoneyLefts` was laid out for; of size 0 until it has been.
    Vector2Int CoordinateMin{0, 0};
    Vector2Int CoordinateSize{0, 0};
    /// Money still owed in each cell, row after row; 0 without a tile. The tiles write into it when the level saves.
    std::shared_ptr<std::vector<int>> RequiredMoneyLefts = std::make_shared<std::vector<int>>();

    int ExpPoints = 0;
};

}  // namespace switchback
