// The level's record, and how NormalLevel hands its rows to the objects that keep them.

#include "game/levels/normal_level_profile.h"

#include <fmt/format.h>

#include "engine/scene/log.h"

#include "game/profile/game_profile.h"
#include "game/profile/saved_amount.h"
#include "world/economy/terraformable_interactable.h"

namespace switchback {

void NormalLevel::GameProfile::Fields(FieldVisitor& field) {
    field("GameLevelData", GameLevelData);
    field("Camps", Camps);
    field("SpendAreas", SpendAreas);
    field("RefillPoints", RefillPoints);
    field("MoneyStacks", MoneyStacks);
    field("Objectives", Objectives);
    field("CoordinateMin", CoordinateMin);
    field("CoordinateSize", CoordinateSize);
    field("RequiredMoneyLefts", RequiredMoneyLefts);
    field("ExpPoints", ExpPoints);
}

void NormalLevel::LoadProfile(switchback::GameProfile& profile) {
    // The lists used below are filled by SetUp.
    RequireSetUp();
    if (!Data()) {
        throw DataNotFoundException("No level data is registered as '" + Id() + "'.");
    }
    _profile = profile.NormalLevels.TryGetRow(Data());
    if (!_profile) {
        _profile = std::make_shared<GameProfile>();
        _profile->GameLevelData = Data();
        // The profile and the level share this record, so a later SetExpPoints changes what the
        // profile holds without a separate copy back.
        profile.NormalLevels.Add(_profile);
    }
    // No experience yet.
    MendSavedAmount(_profile->ExpPoints, "ExpPoints", Owner().Path());

    // One generic lambda serves three kinds of object, each with its own row type.
    const auto bind = [](auto& object, const auto& row) { object.LoadProfile(row); };
    _profile->SpendAreas = VGuid::LoadProfile(_spendAreaInteractables, _profile->SpendAreas, bind);
    _profile->RefillPoints = VGuid::LoadProfile(_refillPointInteractables, _profile->RefillPoints, bind);
    _profile->MoneyStacks = VGuid::LoadProfile(_moneyStacks, _profile->MoneyStacks, bind);
    LoadCamps();
    if (_objectives) {
        _objectives->LoadProfile(_profile->Objectives);
    }
    LoadTiles();
    GameLevel::LoadProfile(profile);
}

void NormalLevel::LoadCamps() {
    // Rows go by position. With 2 saved rows and 3 camps, the third row starts null and is made
    // below; with 4 saved rows, the last is dropped.
    _profile->Camps.resize(_camps.size());
    for (std::size_t i = 0; i < _camps.size(); ++i) {
        std::shared_ptr<Camp::GameProfile>& row = _profile->Camps[i];
        if (!row) {
            row = std::make_shared<Camp::GameProfile>();
        }
        _camps[i]->LoadProfile(row);
    }
}

void NormalLevel::LoadTiles() {
    // Without tiles the saved grid stays as it is. The default grid counts one cell, for which
    // FitRecordToGrid would look into an empty tile list.
    if (!_tileInteractables.empty()) {
        FitRecordToGrid();
    }
    std::vector<int>& moneyLefts = *_profile->RequiredMoneyLefts;
    std::vector<int> untiled;
    for (std::size_t cell = 0; cell < moneyLefts.size(); ++cell) {
        if (const Ref<TerraformableInteractable> tile = TileAt(cell)) {
            // The tile gets the list and its own cell number, not just the amount.
            tile->LoadProfile(_profile->RequiredMoneyLefts, static_cast<int>(cell));
        } else if (moneyLefts[cell] < 0) {
            untiled.push_back(static_cast<int>(cell));
        }
    }
    // No tile mends these cells, so they are mended here, or the next save would hold them still.
    if (!untiled.empty()) {
        LogWarning(
            fmt::format("The save holds {} RequiredMoneyLefts below 0 for '{}', in cells without a tile; they "
                        "are read as 0.",
                        untiled.size(), Owner().Path()));
        for (const int cell : untiled) {
            moneyLefts[cell] = 0;
        }
    }
}

Ref<TerraformableInteractable> NormalLevel::TileAt(std::size_t cell) const {
    // A level without tiles keeps its saved amounts unfitted, so the record can have more cells
    // than the tile list.
    return cell < _tileInteractables2D.size() ? _tileInteractables2D[cell] : nullptr;
}

void NormalLevel::FitRecordToGrid() {
    const GridLayout savedGrid{_profile->CoordinateMin, _profile->CoordinateSize};
    const std::vector<int>& saved = *_profile->RequiredMoneyLefts;
    // The length is compared too, because a save can state the right bounds and still hold a list
    // of another size.
    if (savedGrid == _grid && saved.size() == _grid.CellCount()) {
        return;
    }
    // A saved size of (0, 0) covers no cells, so it is refitted without an error.
    if (savedGrid.size != Vector2Int(0, 0)) {
        LogError("Inconsistent map data save, fixing it.");
    }

    std::vector<int> fitted(_grid.CellCount());
    for (std::size_t cell = 0; cell < fitted.size(); ++cell) {
        // Amounts are matched by coordinates, not by index. If a saved 2 by 2 grid at (0, 0)
        // becomes 3 by 2 at (-1, 0), the amount for (1, 1) moves from cell 3 to cell 5.
        const std::optional<std::size_t> savedCell = savedGrid.IndexOf(_grid.CoordinatesOf(cell));
        if (savedCell && *savedCell < saved.size()) {
            fitted[cell] = saved[*savedCell];
        } else if (const Ref<TerraformableInteractable>& tile = _tileInteractables2D[cell]) {
            // A tile that the save does not cover starts at its full cost; a cell without a tile
            // stays 0.
            fitted[cell] = tile->MoneyCost();
        }
    }
    // Bounds and amounts are replaced together, as an index means something only with the bounds
    // it was made for.
    _profile->CoordinateMin = _grid.min;
    _profile->CoordinateSize = _grid.size;
    *_profile->RequiredMoneyLefts = std::move(fitted);
}

void NormalLevel::SaveProfile() {
    for (const Ref<TerraformableInteractable>& tile : _tileInteractables) {
        if (tile) {
            tile->SaveProfile();
        }
    }
}

}  // namespace switchback
