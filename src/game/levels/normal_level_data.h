#pragma once

#include "game/levels/game_level_data.h"

namespace switchback {

class CurrencyItemData;

class NormalLevelData : public GameLevelData {
public:
    void Fields(FieldVisitor& field) override;

    GameLevelType Type() const override { return GameLevelType::Normal; }
    /// Throws when the template does not load or holds no `NormalLevel`.
    Routine Instantiate(GameLevelMode gameLevelMode, LevelCallback onCompletedGameLevelMode) override;

    /// The item that money is in this level.
    const Ref<CurrencyItemData>& MoneyData() const { return _moneyData; }

private:
    AssetReference _levelReference;
    Ref<CurrencyItemData> _moneyData;
};

}  // namespace switchback
