#pragma once

#include "world/items/item_stack.h"

namespace switchback {

/// A stack of coins. It saves their total, and shares that out over them again when it loads.
class MoneyStack : public ItemStack {
public:
    struct MoneyGameProfile : GameProfile {
        void Fields(FieldVisitor& field) override;

        int TotalValue = 0;
    };

    void LoadProfile(std::shared_ptr<MoneyGameProfile> profile);

    int TotalValue() const { return _moneyProfile->TotalValue; }
    /// Also a coin that its total could not count in full is refused, so that no money vanishes into it.
    bool HasRoomFor(int value) const override;

    using ItemStack::Add;
    using ItemStack::AddJumpTo;
    /// Both spawn a coin of this value, unless the stack is full.
    bool Add(ItemData& itemData, int value) { return SpawnAndAdd(itemData, value); }
    RoutineHandle AddJumpTo(const Transform& source, ItemData& itemData, int value) {
        return SpawnAndAddJumpTo(source, itemData, value);
    }

    /// Money needs a value: both throw NotSupportedError.
    bool Add(ItemData& itemData) override;
    RoutineHandle AddJumpTo(const Transform& source, ItemData& itemData) override;

    void NotifyLevelLeft() override;

protected:
    void OnAdded(ItemObject& item) override;
    void OnRemoved(ItemObject& item) override;

private:
    void SetTotalValue(int totalValue);

    std::shared_ptr<MoneyGameProfile> _moneyProfile = std::make_shared<MoneyGameProfile>();
};

}  // namespace switchback
